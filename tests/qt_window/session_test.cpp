// Random player sessions through the real Qt window, with key presses and
// clicks sent in-process, compared after every step with the headless
// reference; and the sessions that the table keeps, replayed.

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
#include "session/replayed_sessions.h"
#include "session/session_run.h"
#include "window_model/tab_order.h"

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
  QtSessionWindow() {
    const auto description = window_description();
    for (const std::size_t row : tab_order(description)) {
      control_names_.emplace_back(description[row].name);
    }
  }

  void restart() override {
    window_.reset();
    window_ = std::make_unique<MainWindow>();
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QApplication::clipboard()->setText(to_qstring(kStartingClipboard));
    fields_.clear();
    for (FieldIndex field = 0; field < window_->calculator().fields().size(); ++field) {
      fields_.push_back(qobject_cast<QLineEdit*>(
          window_->control(window_->calculator().fields().definition(field).name)));
    }
  }

  void play(const Step& step) override {
    switch (step.kind) {
      case StepKind::click: {
        QWidget* control =
            window_->control(control_names_.at(static_cast<std::size_t>(step.target)));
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

  std::unique_ptr<MainWindow> window_;
  std::vector<QLineEdit*> fields_;
  std::vector<std::string> control_names_;
  bool left_of_centre_ = false;
};

Toolkit qt_toolkit() {
  Toolkit toolkit;
  toolkit.arrows_stop_at_the_selection = QGuiApplication::platformName() != u"offscreen";
  return toolkit;
}

class ReplayedSessions : public ::testing::TestWithParam<ReplayedSession> {};

TEST_P(ReplayedSessions, AgreeWithTheReference) {
  QtSessionWindow window;
  const auto found = play_session(window, GetParam().steps, qt_toolkit());
  EXPECT_FALSE(found) << "step " << found->step << ": " << found->what;
}

INSTANTIATE_TEST_SUITE_P(Table, ReplayedSessions, ::testing::ValuesIn(replayed_sessions()),
                         [](const auto& info) { return std::string(info.param.name); });

// About 40 s under Xvfb on a shared two-core machine by default.
TEST(RandomSessions, AgreeWithTheReference) {
  QtSessionWindow window;
  const auto failure = play_random_sessions(window, session_budget(100'000), qt_toolkit(),
                                            [] { return HasFatalFailure(); });
  EXPECT_FALSE(failure) << *failure;
}

// One long session (ABACUS_SESSION_STEPS, 100,000 by default), checked
// against the reference, with the process's memory at 1,000 steps, every
// 10,000 and at the end.
LongSessionResult play_long_session(bool with_megabyte_pastes) {
  QtSessionWindow window;
  const bool on_x_server = QGuiApplication::platformName() == u"xcb";
  // What waits for an event loop, as the program's own would run it: the X
  // server's events, which pile up unread otherwise (40 MiB over 100,000
  // steps), and the closed menus' deletions. The offscreen platform's events
  // would take the focus from the window; they are left queued.
  const auto run_waiting_events = [on_x_server](std::size_t done) {
    if (done % 64 != 1) return;
    if (on_x_server) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  LongSessionResult result = play_long_session(window, long_session_steps(with_megabyte_pastes),
                                               qt_toolkit(), run_waiting_events);
  EXPECT_FALSE(result.found) << "step " << result.found->step << ": " << result.found->what;
  return result;
}

// Opt-in (ABACUS_LONG_SESSION=1). The memory grows here, and not through a
// leak: QLineEdit records one undo command (about 16 bytes) for every character
// inserted or removed, and only a program write into the field (setText)
// empties that list, which keeps its capacity. A megabyte pasted into a
// profit field, which has no length limit, and then replaced adds about
// 32 MiB; the undo history holds it as long as the field lives.
TEST(LongSession, ReportsMemory) {
  if (!long_sessions_wanted()) GTEST_SKIP() << "set ABACUS_LONG_SESSION=1";
  play_long_session(true);
}

// The same session without the megabyte pastes shows the window's own
// figures, and its heap stays flat.
TEST(LongSession, KeepsMemoryFlatWithoutMegabytePastes) {
  if (!long_sessions_wanted()) GTEST_SKIP() << "set ABACUS_LONG_SESSION=1";
  const auto growth = heap_growth(play_long_session(false));
  EXPECT_FALSE(growth) << *growth;
}

}  // namespace
}  // namespace abacus::session
