// The field behaviours that every front end shares (window_model's
// shared_edit_cases.h), run against the Qt window with real key presses.

#include <string>
#include <vector>

#include "shared_steps.h"
#include "window_model/shared_edit_cases.h"

namespace abacus {
namespace {

class SharedEditCases : public SharedStepsTest,
                        public ::testing::WithParamInterface<SharedEditCase> {};

// Sets the caret at the end of the case's field, then clears the writes so only the steps'
// notifications are compared.
TEST_P(SharedEditCases, EndWithTheExpectedTextFocusAndNotifications) {
  const SharedEditCase& edit_case = GetParam();
  focus_at_end(edit_case.field.name());
  writes_.clear();
  run(edit_case.steps);
  // A fatal failure stops the steps part way, so the later checks would only report its
  // consequences.
  if (HasFatalFailure()) return;
  EXPECT_EQ(text(edit_case.field.name()), to_qstring(edit_case.expected_text));
  EXPECT_EQ(focused(), control(edit_case.expected_focus.name()))
      << "the focus is in " << (focused() ? focused()->objectName().toStdString() : "nothing");
  for (const FieldText& elsewhere : edit_case.expected_texts_elsewhere) {
    EXPECT_EQ(text(elsewhere.field.name()), to_qstring(elsewhere.text)) << elsewhere.field;
  }
  // The steps must not have hidden the window.
  EXPECT_TRUE(window_->isVisible());
  // Notifications are compared as an ordered list, so extra, missing or reordered writes all fail.
  EXPECT_EQ(writes_of(edit_case.field.name()),
            std::vector<std::string>(edit_case.expected_notifications.begin(),
                                     edit_case.expected_notifications.end()));
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Window, SharedEditCases, ::testing::ValuesIn(kSharedEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
