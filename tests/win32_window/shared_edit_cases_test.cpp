#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "window_driver.h"
#include "window_model/shared_edit_cases.h"

namespace abacus::test {
namespace {

class SharedEditCaseTest : public ::testing::TestWithParam<SharedEditCase> {};

WORD key_of(std::string_view character) {
  return static_cast<WORD>(LOBYTE(VkKeyScanW(static_cast<wchar_t>(character.front()))));
}

TEST_P(SharedEditCaseTest, TheWin32WindowBehavesLikeEveryFrontEnd) {
  const SharedEditCase& edit_case = GetParam();
  std::vector<std::string> notifications;  // outlives the window, which may write as it goes
  WindowDriver driver;
  driver.focus(edit_case.field);
  driver.fields().set_write_observer([&](std::string_view name, std::string_view text) {
    if (name == edit_case.field) notifications.emplace_back(text);
  });
  for (const EditStep& step : edit_case.steps) {
    switch (step.action) {
      case EditAction::type:
        driver.type(step.text);
        break;
      case EditAction::paste:
        driver.paste(step.text);
        break;
      case EditAction::program_write:
        driver.fields().write(edit_case.field, step.text);
        driver.pump();
        break;
      case EditAction::alt_chord:
        driver.press(key_of(step.text), {VK_MENU});
        break;
      case EditAction::tab:
        driver.press(VK_TAB);
        break;
      case EditAction::shift_tab:
        driver.press(VK_TAB, {VK_SHIFT});
        break;
      case EditAction::select_all:
        driver.press('A', {VK_CONTROL});
        break;
      case EditAction::home:
        driver.press(VK_HOME);
        break;
    }
  }
  EXPECT_EQ(driver.text(edit_case.field), edit_case.expected_text);
  EXPECT_EQ(driver.focused_name(), edit_case.expected_focus);
  EXPECT_EQ(notifications, std::vector<std::string>(edit_case.expected_notifications.begin(),
                                                    edit_case.expected_notifications.end()));
}

INSTANTIATE_TEST_SUITE_P(Win32Window, SharedEditCaseTest, ::testing::ValuesIn(kSharedEditCases),
                         [](const ::testing::TestParamInfo<SharedEditCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace abacus::test
