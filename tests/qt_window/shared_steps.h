#pragma once

// The steps of the shared tables (tests/window_model/shared_edit_cases.h),
// taken in the Qt window with real key presses and clicks.

#include <QClipboard>
#include <QInputMethodEvent>

#include <string>
#include <vector>

#include "window_model/shared_edit_cases.h"
#include "window_test_support.h"

namespace abacus {

class SharedStepsTest : public FieldMenuTest {
 protected:
  static QString to_qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }

  // Takes the step; `field` is the case's own field.
  void run(Field field, const EditStep& step) {
    // Keys go where the focus is; with nothing focused (the window gone)
    // the case has failed.
    const bool by_keys =
        step.action != EditAction::program_write && step.action != EditAction::focus &&
        step.action != EditAction::click_field && step.action != EditAction::click_button;
    if (by_keys) {
      ASSERT_NE(focused(), nullptr) << "no control has the focus";
    }
    switch (step.action) {
      case EditAction::type:
        type(to_qstring(step.text));
        return;
      case EditAction::paste:
        QApplication::clipboard()->setText(to_qstring(step.text));
        press(Qt::Key_V, Qt::ControlModifier);
        return;
      case EditAction::program_write:
        fields().write(field.index(), step.text);
        return;
      case EditAction::input_method: {
        QInputMethodEvent commit;
        commit.setCommitString(to_qstring(step.text));
        QApplication::sendEvent(focused(), &commit);
        return;
      }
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
      case EditAction::backspace:
        press(Qt::Key_Backspace);
        return;
      case EditAction::forward_delete:
        press(Qt::Key_Delete);
        return;
      case EditAction::cut:
        press(Qt::Key_X, Qt::ControlModifier);
        return;
      case EditAction::undo:
        press(Qt::Key_Z, Qt::ControlModifier);
        return;
      case EditAction::enter:
        press(Qt::Key_Return);
        return;
      case EditAction::keypad_enter:
        press(Qt::Key_Enter);
        return;
      case EditAction::escape:
        press(Qt::Key_Escape);
        return;
      case EditAction::f1:
        press(Qt::Key_F1);
        return;
      case EditAction::focus:
        focus_at_end(step.field.name());
        return;
      case EditAction::click_field:
        QTest::mouseClick(edit(step.field.name()), Qt::LeftButton);
        return;
      case EditAction::click_button:
        QTest::mouseClick(control(kQuickClearButton), Qt::LeftButton);
        return;
      case EditAction::copy_table:
        choose(Qt::Key_B);
        return;
      case EditAction::paste_table:
        choose(Qt::Key_J);
        return;
    }
    FAIL() << "a step this runner does not know";
  }

  // Takes the steps in order; stops at the first that fails.
  void run(Field field, std::span<const EditStep> steps) {
    for (const EditStep& step : steps) {
      run(field, step);
      if (HasFatalFailure()) return;
    }
  }

  std::vector<std::string> all_texts() {
    std::vector<std::string> texts;
    for (FieldIndex field = 0; field < fields().size(); ++field) {
      texts.push_back(fields().read(field));
    }
    return texts;
  }
};

}  // namespace abacus
