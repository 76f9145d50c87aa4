// The field behaviours that every front end shares (window_model's
// shared_edit_cases.h), run against the page in Chromium with real key
// presses. The store's notifications are what the field reports: the text
// each input event leaves, and each text the program writes into it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "page_channel.h"
#include "page_steps.h"
#include "window_model/shared_edit_cases.h"

namespace abacus {
namespace {

std::string text_of(const std::vector<std::string>& texts, Field field) {
  const auto& names = web_page::field_names();
  const auto found = std::find(names.begin(), names.end(), field.name());
  if (found == names.end()) return "(no field " + std::string(field.name()) + ")";
  return texts.at(static_cast<std::size_t>(found - names.begin()));
}

class SharedEditCases : public ::testing::TestWithParam<SharedEditCase> {};

TEST_P(SharedEditCases, EndWithTheExpectedTextFocusAndNotifications) {
  const SharedEditCase& edit_case = GetParam();
  web_page::ask("open");
  web_page::ask("focus_at_end", {edit_case.field.name()});
  web_page::ask("watch", {edit_case.field.name()});
  web_page::play(edit_case.steps);
  if (IsSkipped() || HasFatalFailure()) return;
  const auto texts = web_page::all_texts();
  EXPECT_EQ(text_of(texts, edit_case.field), edit_case.expected_text);
  EXPECT_EQ(web_page::focused_control(), edit_case.expected_focus.name());
  for (const FieldText& elsewhere : edit_case.expected_texts_elsewhere) {
    EXPECT_EQ(text_of(texts, elsewhere.field), elsewhere.text) << elsewhere.field.name();
  }
  const std::vector<std::string> expected(edit_case.expected_notifications.begin(),
                                          edit_case.expected_notifications.end());
  EXPECT_EQ(web_page::ask("changes"), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SharedEditCases, ::testing::ValuesIn(kSharedEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
