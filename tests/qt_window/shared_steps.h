#pragma once

// The Qt window's one interpreter of the steps (session/session_step.h):
// the shared tables' and the random sessions', taken with real key presses
// and clicks sent in-process.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "window_model/session/session_step.h"
#include "window_test_support.h"

namespace abacus {

class QtSteps {
 public:
  // Takes the step in `window`, which is shown and active.
  void play(QtMainWindow& window, const session::Step& step) {
    using session::StepKind;
    // Keys go where the focus is; with nothing focused (the window gone)
    // the step has failed.
    const bool by_keys = step.kind != StepKind::click && step.kind != StepKind::focus &&
                         step.kind != StepKind::write && step.kind != StepKind::menu;
    QWidget* focused = QApplication::focusWidget();
    if (by_keys) {
      ASSERT_NE(focused, nullptr) << "no control has the focus";
    }
    switch (step.kind) {
      case StepKind::click: {
        QWidget* control = control_named(window, step.control);
        ASSERT_NE(control, nullptr) << "no control named " << step.control;
        // Two clicks in one place would make a double click.
        const QPoint at = control->rect().center() + QPoint(left_of_centre_ ? -6 : 6, 0);
        left_of_centre_ = !left_of_centre_;
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
        return;
      }
      case StepKind::type:
        for (const QChar character : qstring_of(step.text)) {
          // QTest maps only ASCII to keys; other characters come as the
          // key an input method's keyboard layout sends: its text alone.
          if (character.unicode() < 0x80) {
            QTest::keyClick(QApplication::focusWidget(), static_cast<char>(character.unicode()));
          } else {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(character), Qt::NoModifier);
          }
        }
        return;
      case StepKind::key: {
        const auto [key, modifiers] = qt_key(step.key);
        QTest::keyClick(focused, key, modifiers);
        return;
      }
      case StepKind::alt:
        ASSERT_EQ(step.text.size(), 1U);
        QTest::keyClick(focused, static_cast<Qt::Key>(QChar(step.text.front()).toUpper().unicode()),
                        Qt::AltModifier);
        return;
      case StepKind::paste:
        QApplication::clipboard()->setText(qstring_of(step.text));
        QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
        return;
      case StepKind::paste_megabyte:
        QApplication::clipboard()->setText(qstring_of(session::megabyte_text()));
        QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
        return;
      case StepKind::menu:
        choose(session::menu_accelerator(step.command));
        return;
      case StepKind::input_method: {
        QInputMethodEvent commit;
        commit.setCommitString(qstring_of(step.text));
        QApplication::sendEvent(focused, &commit);
        return;
      }
      case StepKind::focus: {
        auto* box = qobject_cast<QLineEdit*>(control_named(window, step.control));
        ASSERT_NE(box, nullptr) << "no field named " << step.control;
        box->setFocus(Qt::OtherFocusReason);
        box->end(false);
        return;
      }
      case StepKind::write:
        window.calculator().fields().write(step.control, step.text);
        return;
    }
    FAIL() << "a step this interpreter does not know";
  }

  // Takes the steps in order; stops at the first that fails.
  void play(QtMainWindow& window, std::span<const session::Step> steps) {
    for (const session::Step& step : steps) {
      play(window, step);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

 private:
  static QString qstring_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }

  static std::pair<Qt::Key, Qt::KeyboardModifiers> qt_key(session::Key key) {
    using session::Key;
    switch (key) {
      case Key::backspace:
        return {Qt::Key_Backspace, Qt::NoModifier};
      case Key::erase:
        return {Qt::Key_Delete, Qt::NoModifier};
      case Key::home:
        return {Qt::Key_Home, Qt::NoModifier};
      case Key::end:
        return {Qt::Key_End, Qt::NoModifier};
      case Key::left:
        return {Qt::Key_Left, Qt::NoModifier};
      case Key::right:
        return {Qt::Key_Right, Qt::NoModifier};
      case Key::shift_home:
        return {Qt::Key_Home, Qt::ShiftModifier};
      case Key::shift_end:
        return {Qt::Key_End, Qt::ShiftModifier};
      case Key::shift_left:
        return {Qt::Key_Left, Qt::ShiftModifier};
      case Key::shift_right:
        return {Qt::Key_Right, Qt::ShiftModifier};
      case Key::select_all:
        return {Qt::Key_A, Qt::ControlModifier};
      case Key::cut:
        return {Qt::Key_X, Qt::ControlModifier};
      case Key::copy:
        return {Qt::Key_C, Qt::ControlModifier};
      case Key::paste:
        return {Qt::Key_V, Qt::ControlModifier};
      case Key::undo:
        return {Qt::Key_Z, Qt::ControlModifier};
      case Key::redo:
        return {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier};
      case Key::tab:
        return {Qt::Key_Tab, Qt::NoModifier};
      case Key::shift_tab:
        return {Qt::Key_Tab, Qt::ShiftModifier};
      case Key::enter:
        return {Qt::Key_Return, Qt::NoModifier};
      case Key::keypad_enter:
        return {Qt::Key_Enter, Qt::NoModifier};
      case Key::escape:
        return {Qt::Key_Escape, Qt::NoModifier};
      case Key::f1:
        return {Qt::Key_F1, Qt::NoModifier};
    }
    return {Qt::Key_unknown, Qt::NoModifier};
  }

  // Opens the focused field's menu as the keyboard does and presses the
  // entry's accelerator; a menu that does not close on it (the entry is
  // missing or disabled) is closed with Escape.
  static void choose(char accelerator) {
    QWidget* box = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(box) == nullptr) return;
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu opened";
    QTest::keyClick(menu, static_cast<Qt::Key>(Qt::Key_A + (accelerator - 'A')));
    if (QApplication::activePopupWidget() != nullptr) {
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  }

  bool left_of_centre_ = false;
};

// A window test that takes the steps of the shared tables.
class SharedStepsTest : public FieldMenuTest {
 protected:
  static QString to_qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }

  void run(const session::Step& step) { steps_.play(*window_, step); }
  void run(std::span<const session::Step> steps) { steps_.play(*window_, steps); }

  std::vector<std::string> all_texts() {
    std::vector<std::string> texts;
    for (FieldIndex field = 0; field < fields().size(); ++field) {
      texts.push_back(fields().read(field));
    }
    return texts;
  }

 private:
  QtSteps steps_;
};

}  // namespace abacus
