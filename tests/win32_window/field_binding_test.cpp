// The binding between the EDIT controls and the field store, tested the way
// wine tests its edit control: real input into a real control, and the
// sequence of notifications that the field's handler received compared with
// the expected one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_driver.h"

namespace abacus::test {
namespace {

// Each value picks one branch of the switch in NotifiesOncePerChange; tab presses Tab so that the
// focus leaves the field.
enum class Act { type, key, control_key, paste, program_write, input_method_character, tab };

// text serves type, paste, program_write and input_method_character, which posts only its first
// char; key serves key and control_key, which presses it with Ctrl held.
struct Step {
  Act act;
  std::string_view text = {};
  WORD key = 0;
};

struct BindingCase {
  std::string_view name;
  std::string_view field;
  std::vector<Step> steps;
  // The field's text each time its handler ran, in order.
  std::vector<std::string> notifications;
};

void PrintTo(const BindingCase& value, std::ostream* out) {
  *out << value.name;
}

constexpr std::string_view kPearl = "编辑框_魔法珍珠";
constexpr std::string_view kTotalPrice = "编辑框_总售价";

// In LeavingTidiesAndNotifiesOnce, typing "05" notifies "0" and then "05", and Tab tidies the text
// to "5" for a third notification. In the limit case the seventh digit adds nothing after
// "123456". The read-only field reports only the program's write of "3".
const BindingCase kBindingCases[] = {
    {"TypingNotifiesOncePerCharacter", kPearl, {{Act::type, "12"}}, {"1", "12"}},
    {"BackspaceNotifiesWithTheShorterText",
     kPearl,
     {{Act::type, "5"}, {Act::key, {}, VK_BACK}},
     {"5", ""}},
    {"BackspaceAtTheStartNotifiesNothing", kPearl, {{Act::key, {}, VK_BACK}}, {}},
    {"DeleteNotifiesOnce",
     kPearl,
     {{Act::type, "12"}, {Act::key, {}, VK_HOME}, {Act::key, {}, VK_DELETE}},
     {"1", "12", "2"}},
    {"ARefusedCharacterNotifiesNothing", kPearl, {{Act::type, "a"}}, {}},
    {"AKeystrokeBeyondTheLimitNotifiesNothing",
     kPearl,
     {{Act::type, "1234567"}},
     {"1", "12", "123", "1234", "12345", "123456"}},
    {"APasteNotifiesOnce", kPearl, {{Act::paste, "abc"}}, {"abc"}},
    {"ACutNotifiesOnce",
     kPearl,
     {{Act::type, "12"}, {Act::control_key, {}, 'A'}, {Act::control_key, {}, 'X'}},
     {"1", "12", ""}},
    {"AnUndoNotifiesOnce", kPearl, {{Act::type, "5"}, {Act::control_key, {}, 'Z'}}, {"5", ""}},
    {"AProgramWriteNotifiesOnceAlsoWhenUnchanged",
     kPearl,
     {{Act::program_write, "7"}, {Act::program_write, "7"}},
     {"7", "7"}},
    {"WritingNothingIntoAnEmptyFieldNotifies", kPearl, {{Act::program_write, ""}}, {""}},
    {"LeavingTidiesAndNotifiesOnce", kPearl, {{Act::type, "05"}, {Act::tab}}, {"0", "05", "5"}},
    {"LeavingATidyTextNotifiesNothing", kPearl, {{Act::type, "5"}, {Act::tab}}, {"5"}},
    {"InputMethodCharactersPassTheFilter",
     kPearl,
     {{Act::input_method_character, "a"}, {Act::input_method_character, "5"}},
     {"5"}},
    {"AReadOnlyFieldRefusesEveryEditAndShowsWrites",
     kTotalPrice,
     {{Act::type, "5"},
      {Act::paste, "7"},
      {Act::control_key, {}, 'A'},
      {Act::control_key, {}, 'X'},
      {Act::control_key, {}, 'Z'},
      {Act::key, {}, VK_BACK},
      {Act::program_write, "3"}},
     {"3"}},
};

class FieldBindingTest : public ::testing::TestWithParam<BindingCase> {};

TEST_P(FieldBindingTest, NotifiesOncePerChange) {
  const BindingCase& binding_case = GetParam();
  WindowDriver driver;
  FieldStore& fields = driver.fields();
  std::vector<std::string> seen;
  // The handler reads the text at each call, so seen keeps the text after every change as well as
  // how many changes there were.
  fields.bind(binding_case.field, [&] { seen.push_back(fields.read(binding_case.field)); });
  // The field is focused once before any step, so keys and pastes land in it.
  driver.focus(binding_case.field);
  for (const Step& step : binding_case.steps) {
    switch (step.act) {
      case Act::type:
        driver.type(step.text);
        break;
      case Act::key:
        driver.press(step.key);
        break;
      case Act::control_key:
        driver.press(step.key, {VK_CONTROL});
        break;
      case Act::paste:
        driver.paste(step.text);
        break;
      case Act::program_write:
        fields.write(binding_case.field, step.text);
        // Pumping lets any message that the write queued be handled before the next step runs.
        driver.pump();
        break;
      case Act::input_method_character:
        // The message is posted rather than sent, so it goes through the control's input filter
        // during the pump. lParam 1 is the repeat count; "a" is refused and "5" is kept.
        PostMessageW(driver.control(binding_case.field), WM_IME_CHAR,
                     static_cast<WPARAM>(step.text.front()), 1);
        driver.pump();
        break;
      case Act::tab:
        driver.press(VK_TAB);
        break;
    }
  }
  // The whole ordered sequence is compared, so a missing, extra or reordered notification fails
  // the case.
  EXPECT_EQ(seen, binding_case.notifications);
}

// Each instance takes its test name from the case's name.
INSTANTIATE_TEST_SUITE_P(Win32Window, FieldBindingTest, ::testing::ValuesIn(kBindingCases),
                         [](const ::testing::TestParamInfo<BindingCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace abacus::test
