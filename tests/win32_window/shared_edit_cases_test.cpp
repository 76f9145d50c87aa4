// The field behaviours that every front end shares (window_model's
// shared_edit_cases.h), run against the Win32 window with real input.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shared_steps.h"
#include "window_driver.h"
#include "window_model/shared_edit_cases.h"

namespace abacus::test {
namespace {

class SharedEditCaseTest : public ::testing::TestWithParam<SharedEditCase> {};

TEST_P(SharedEditCaseTest, TheWin32WindowBehavesLikeEveryFrontEnd) {
  const SharedEditCase& edit_case = GetParam();
  std::vector<std::string> notifications;  // outlives the window, which may write as it goes
  WindowDriver driver;
  // The observer is set after focusing, so it records only the writes made while the steps play.
  driver.focus(edit_case.field.name());
  driver.fields().set_write_observer([&](std::string_view name, std::string_view text) {
    if (name == edit_case.field.name()) notifications.emplace_back(text);
  });
  Win32Steps().play(driver, edit_case.steps);
  // After a fatal failure the steps stop early, and the checks below would only repeat that
  // failure as mismatches.
  if (HasFatalFailure()) return;
  EXPECT_EQ(driver.text(edit_case.field.name()), edit_case.expected_text);
  EXPECT_EQ(driver.focused_name(), edit_case.expected_focus.name());
  for (const FieldText& elsewhere : edit_case.expected_texts_elsewhere) {
    // Streaming the field names the one whose text differs.
    EXPECT_EQ(driver.text(elsewhere.field.name()), elsewhere.text) << elsewhere.field;
  }
  // No step may close or hide the window.
  EXPECT_TRUE(IsWindow(driver.window().handle()) && IsWindowVisible(driver.window().handle()));
  EXPECT_EQ(notifications, std::vector<std::string>(edit_case.expected_notifications.begin(),
                                                    edit_case.expected_notifications.end()));
}

// Each instance takes its case's name, which becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Win32Window, SharedEditCaseTest, ::testing::ValuesIn(kSharedEditCases),
                         [](const ::testing::TestParamInfo<SharedEditCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace abacus::test
