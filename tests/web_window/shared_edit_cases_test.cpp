// The field behaviours that every front end shares (window_model's
// shared_edit_cases.h), run against the page in Chromium with real key
// presses. The store's notifications are what the field reports: the text
// each input event leaves, and each text the program writes into it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "page_channel.h"
#include "window_model/shared_edit_cases.h"

namespace abacus {
namespace {

class SharedEditCases : public ::testing::TestWithParam<SharedEditCase> {
 protected:
  static void run(const SharedEditCase& edit_case, const EditStep& step) {
    switch (step.action) {
      case EditAction::type:
        web_page::ask("type", {step.text});
        return;
      case EditAction::paste:
        web_page::ask("paste", {step.text});
        return;
      case EditAction::program_write:
        if (web_page::ask("write", {edit_case.field.name(), step.text}) ==
            std::vector<std::string>{"unsupported"}) {
          // Without a way in for a test, the empty text is the quick clear's
          // write, which it makes into every field; other texts cannot be
          // written from outside.
          if (!step.text.empty()) {
            GTEST_SKIP() << "the page lets no test write a text into a field as the program does";
          }
          web_page::ask("alt", {"d"});
        }
        return;
      case EditAction::input_method:
        web_page::ask("input_method", {step.text});
        return;
      case EditAction::alt_chord:
        web_page::ask("alt", {step.text});
        return;
      case EditAction::focus:
        web_page::ask("focus_at_end", {step.field.name()});
        return;
      case EditAction::click_field:
        web_page::ask("click", {step.field.name()});
        return;
      case EditAction::click_button:
        web_page::ask("click", {kQuickClearButton});
        return;
      case EditAction::copy_table:
        web_page::ask("menu", {"B"});
        return;
      case EditAction::paste_table:
        web_page::ask("menu", {"J"});
        return;
      default:
        break;
    }
    const auto key = key_of(step.action);
    ASSERT_FALSE(key.empty()) << "a step this runner does not know";
    web_page::ask("key", {key});
  }

  // The page driver's name of the key that a step presses.
  static std::string_view key_of(EditAction action) {
    switch (action) {
      case EditAction::tab:
        return "tab";
      case EditAction::shift_tab:
        return "shift_tab";
      case EditAction::select_all:
        return "select_all";
      case EditAction::home:
        return "home";
      case EditAction::backspace:
        return "backspace";
      case EditAction::forward_delete:
        return "erase";
      case EditAction::cut:
        return "cut";
      case EditAction::undo:
        return "undo";
      case EditAction::enter:
        return "enter";
      case EditAction::keypad_enter:
        return "keypad_enter";
      case EditAction::escape:
        return "escape";
      case EditAction::f1:
        return "f1";
      default:
        return {};
    }
  }
};

TEST_P(SharedEditCases, EndWithTheExpectedTextFocusAndNotifications) {
  const SharedEditCase& edit_case = GetParam();
  web_page::ask("open");
  web_page::ask("focus_at_end", {edit_case.field.name()});
  web_page::ask("watch", {edit_case.field.name()});
  for (const EditStep& step : edit_case.steps) {
    run(edit_case, step);
    if (IsSkipped() || HasFatalFailure()) return;
  }
  const auto& names = web_page::field_names();
  const auto shown = web_page::ask("snapshot");
  const auto text_of = [&](Field field) {
    const auto at = std::find(names.begin(), names.end(), field.name()) - names.begin();
    return shown.at(static_cast<std::size_t>(at));
  };
  EXPECT_EQ(text_of(edit_case.field), edit_case.expected_text);
  EXPECT_EQ(shown.at(names.size()), edit_case.expected_focus.name());
  for (const FieldText& elsewhere : edit_case.expected_texts_elsewhere) {
    EXPECT_EQ(text_of(elsewhere.field), elsewhere.text) << elsewhere.field.name();
  }
  const std::vector<std::string> expected(edit_case.expected_notifications.begin(),
                                          edit_case.expected_notifications.end());
  EXPECT_EQ(web_page::ask("changes"), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SharedEditCases, ::testing::ValuesIn(kSharedEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
