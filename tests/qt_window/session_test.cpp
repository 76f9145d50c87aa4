// The Qt window for the session tests that every front end runs
// (tests/window_model/session/front_end_session_test.cpp): key presses and
// clicks sent in-process.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qt_window/main_window.h"
#include "session/front_end.h"
#include "window_test_support.h"

namespace abacus::session {
namespace {

QString to_qstring(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::pair<Qt::Key, Qt::KeyboardModifiers> qt_key(Key key) {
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
    case Key::alt_d:
      return {Qt::Key_D, Qt::AltModifier};
  }
  return {Qt::Key_unknown, Qt::NoModifier};
}

class QtSessionWindow final : public SessionWindow {
 public:
  void restart() override {
    window_.reset();
    window_ = std::make_unique<QtMainWindow>();
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QApplication::clipboard()->setText(to_qstring(kStartingClipboard));
    fields_.clear();
    for (FieldIndex field = 0; field < window_->calculator().fields().size(); ++field) {
      fields_.push_back(qobject_cast<QLineEdit*>(
          control_named(*window_, window_->calculator().fields().definition(field).name)));
    }
  }

  void play(const Step& step) override {
    switch (step.kind) {
      case StepKind::click: {
        QWidget* control =
            control_named(*window_, control_names_.at(static_cast<std::size_t>(step.target)));
        // Two clicks in one place would make a double click.
        const QPoint at = control->rect().center() + QPoint(left_of_centre_ ? -6 : 6, 0);
        left_of_centre_ = !left_of_centre_;
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
        return;
      }
      case StepKind::type:
        for (const QChar character : to_qstring(step.text)) {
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
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        return;
      }
      case StepKind::paste:
        QApplication::clipboard()->setText(to_qstring(step.text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        return;
      case StepKind::paste_megabyte:
        QApplication::clipboard()->setText(to_qstring(megabyte_text()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        return;
      case StepKind::menu:
        choose(menu_accelerator(step.target));
        return;
    }
  }

  Snapshot snapshot() override {
    Snapshot shown;
    shown.texts.reserve(fields_.size());
    for (const QLineEdit* field : fields_) shown.texts.push_back(field->text().toStdString());
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr) shown.focused = focused->objectName().toStdString();
    if (const auto* box = qobject_cast<const QLineEdit*>(focused)) {
      const int cursor = box->cursorPosition();
      shown.selection = {cursor, cursor};
      if (box->hasSelectedText()) {
        shown.selection.anchor =
            box->selectionStart() == cursor ? box->selectionEnd() : box->selectionStart();
      }
    }
    return shown;
  }

 private:
  // Opens the focused field's menu as the keyboard does and presses the
  // entry's accelerator; a menu that does not close on it (the entry is
  // missing or disabled) is closed with Escape.
  void choose(char accelerator) {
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

  std::unique_ptr<QtMainWindow> window_;
  std::vector<QLineEdit*> fields_;
  const std::vector<std::string> control_names_ = control_names();
  bool left_of_centre_ = false;
};

class QtFrontEnd final : public FrontEnd {
 public:
  std::unique_ptr<SessionWindow> make_window() const override {
    return std::make_unique<QtSessionWindow>();
  }

  Toolkit toolkit() const override {
    Toolkit toolkit;
    toolkit.arrows_stop_at_the_selection = QGuiApplication::platformName() != u"offscreen";
    return toolkit;
  }

  // About 40 s under Xvfb on a shared two-core machine.
  long random_steps() const override { return 100'000; }

  // The X server's events, which pile up unread otherwise (40 MiB over
  // 100,000 steps), and the closed menus' deletions. The offscreen
  // platform's events would take the focus from the window; they are left
  // queued.
  void between_steps(std::size_t done) const override {
    if (done % 64 != 1) return;
    if (QGuiApplication::platformName() == u"xcb") QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace

const FrontEnd& front_end() {
  static const QtFrontEnd qt;
  return qt;
}

}  // namespace abacus::session
