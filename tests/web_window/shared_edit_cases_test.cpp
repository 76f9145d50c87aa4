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
        if (web_page::ask("write", {edit_case.field, step.text}) ==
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
      case EditAction::alt_chord:
        web_page::ask("alt", {step.text});
        return;
      case EditAction::tab:
        web_page::ask("key", {"tab"});
        return;
      case EditAction::shift_tab:
        web_page::ask("key", {"shift_tab"});
        return;
      case EditAction::select_all:
        web_page::ask("key", {"select_all"});
        return;
      case EditAction::home:
        web_page::ask("key", {"home"});
        return;
    }
    FAIL() << "a step this runner does not know";
  }
};

TEST_P(SharedEditCases, EndWithTheExpectedTextFocusAndNotifications) {
  const SharedEditCase& edit_case = GetParam();
  web_page::ask("open");
  web_page::ask("focus_at_end", {edit_case.field});
  web_page::ask("watch", {edit_case.field});
  for (const EditStep& step : edit_case.steps) {
    run(edit_case, step);
    if (IsSkipped() || HasFatalFailure()) return;
  }
  const auto& names = web_page::field_names();
  const auto shown = web_page::ask("snapshot");
  const auto field = std::find(names.begin(), names.end(), edit_case.field) - names.begin();
  EXPECT_EQ(shown.at(static_cast<std::size_t>(field)), edit_case.expected_text);
  EXPECT_EQ(shown.at(names.size()), edit_case.expected_focus);
  const std::vector<std::string> expected(edit_case.expected_notifications.begin(),
                                          edit_case.expected_notifications.end());
  EXPECT_EQ(web_page::ask("changes"), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SharedEditCases, ::testing::ValuesIn(kSharedEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
