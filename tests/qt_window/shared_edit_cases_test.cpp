// The field behaviours that every front end shares (window_model's
// shared_edit_cases.h), run against the Qt window with real key presses.

#include <QClipboard>

#include <string>
#include <vector>

#include "window_model/shared_edit_cases.h"
#include "window_test_support.h"

namespace abacus {
namespace {

QString to_qstring(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class SharedEditCases : public ShownWindowTest,
                        public ::testing::WithParamInterface<SharedEditCase> {
 protected:
  void run(const SharedEditCase& edit_case, const EditStep& step) {
    switch (step.action) {
      case EditAction::type:
        type(to_qstring(step.text));
        return;
      case EditAction::paste:
        QApplication::clipboard()->setText(to_qstring(step.text));
        press(Qt::Key_V, Qt::ControlModifier);
        return;
      case EditAction::program_write:
        fields().write(edit_case.field, step.text);
        return;
      case EditAction::alt_chord:
        ASSERT_EQ(step.text.size(), 1U);
        press(static_cast<Qt::Key>(QChar(step.text.front()).toUpper().unicode()), Qt::AltModifier);
        return;
      case EditAction::tab:
        press(Qt::Key_Tab);
        return;
      case EditAction::shift_tab:
        press(Qt::Key_Tab, Qt::ShiftModifier);
        return;
      case EditAction::select_all:
        press(Qt::Key_A, Qt::ControlModifier);
        return;
      case EditAction::home:
        press(Qt::Key_Home);
        return;
    }
    FAIL() << "a step this runner does not know";
  }
};

TEST_P(SharedEditCases, EndWithTheExpectedTextFocusAndNotifications) {
  const SharedEditCase& edit_case = GetParam();
  focus_at_end(edit_case.field);
  writes_.clear();
  for (const EditStep& step : edit_case.steps) {
    run(edit_case, step);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(text(edit_case.field), to_qstring(edit_case.expected_text));
  EXPECT_EQ(focused(), control(edit_case.expected_focus))
      << "the focus is in " << (focused() ? focused()->objectName().toStdString() : "nothing");
  EXPECT_EQ(writes_of(edit_case.field),
            std::vector<std::string>(edit_case.expected_notifications.begin(),
                                     edit_case.expected_notifications.end()));
}

INSTANTIATE_TEST_SUITE_P(Window, SharedEditCases, ::testing::ValuesIn(kSharedEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
