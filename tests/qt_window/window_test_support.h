#pragma once

// A shown, active main window and the means to drive it with real key
// presses and clicks, for the window's behaviour tests.

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qt_window/main_window.h"
#include "window_model/window_description.h"

// Lets GoogleTest print a QString and a QPoint in a failure message.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
  *out << '(' << point.x() << ", " << point.y() << ')';
}

namespace abacus {

// The control that `window`, built from the window's description, made for
// the row named `name`, or nullptr: the tests find controls by the names that
// the description gives them.
inline QWidget* control_named(const QtMainWindow& window, std::string_view name) {
  const auto rows = window_description();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].name == name) return window.control(row);
  }
  return nullptr;
}

// The window's outer size, as its description gives it.
inline QSize described_outer_size() {
  return {kWindowOuterSize.width, kWindowOuterSize.height};
}

// Keeps every size that a window is given, in order.
class ResizeRecorder : public QObject {
 public:
  ResizeRecorder(QWidget& window, std::vector<QSize>& sizes) : window_(window), sizes_(sizes) {
    window_.installEventFilter(this);
  }
  ~ResizeRecorder() override { window_.removeEventFilter(this); }
  ResizeRecorder(const ResizeRecorder&) = delete;
  ResizeRecorder& operator=(const ResizeRecorder&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Resize) {
      sizes_.push_back(static_cast<QResizeEvent*>(event)->size());
    }
    return false;
  }

 private:
  QWidget& window_;
  std::vector<QSize>& sizes_;
};

class ShownWindowTest : public ::testing::Test {
 protected:
  using Write = std::pair<std::string, std::string>;

  void SetUp() override {
    window_ = std::make_unique<QtMainWindow>();
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    fields().set_write_observer(
        [this](std::string_view name, std::string_view text) { writes_.emplace_back(name, text); });
  }

  void TearDown() override { window_.reset(); }

  FieldStore& fields() { return window_->calculator().fields(); }

  QWidget* control(std::string_view name) const {
    QWidget* found = control_named(*window_, name);
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
  }

  QLineEdit* edit(std::string_view name) const { return qobject_cast<QLineEdit*>(control(name)); }

  QString text(std::string_view name) const { return edit(name)->text(); }

  static QWidget* focused() { return QApplication::focusWidget(); }

  // Puts the focus into a field as a program would, with the caret at the
  // end of its text.
  void focus_at_end(std::string_view name) {
    edit(name)->setFocus(Qt::OtherFocusReason);
    edit(name)->end(false);
  }

  // Keys go where the keyboard focus is, as the player's would.
  static void type(const QString& keys) { QTest::keyClicks(focused(), keys); }
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focused(), key, modifiers);
  }

  // The texts that the store was told of or wrote into one field, in order.
  std::vector<std::string> writes_of(std::string_view name) const {
    std::vector<std::string> texts;
    for (const auto& [field, text] : writes_) {
      if (field == name) texts.push_back(text);
    }
    return texts;
  }

  std::unique_ptr<QtMainWindow> window_;
  std::vector<Write> writes_;
};

// A shown window whose fields' context menus are opened as the window system
// asks for them and driven by their accelerator keys.
class FieldMenuTest : public ShownWindowTest {
 protected:
  // Opens the focused box's menu.
  QMenu* open_menu() {
    QWidget* box = focused();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    return open_popup();
  }

  static QMenu* open_popup() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr) << "no menu opened";
    return menu;
  }

  // Opens the menu and presses an entry's accelerator in it.
  void choose(Qt::Key accelerator) {
    QMenu* menu = open_menu();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, accelerator);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  }
};

}  // namespace abacus
