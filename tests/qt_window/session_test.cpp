// The Qt window for the session tests that every front end runs
// (tests/window_model/session/front_end_session_test.cpp), through the Qt
// window's interpreter of the steps (shared_steps.h).

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qt_window/main_window.h"
#include "shared_steps.h"
#include "window_model/session/front_end.h"

namespace abacus::session {
namespace {

class QtSessionWindow final : public SessionWindow {
 public:
  void restart() override {
    window_.reset();
    window_ = std::make_unique<QtMainWindow>();
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QApplication::clipboard()->setText(
        QString::fromUtf8(kStartingClipboard.data(), kStartingClipboard.size()));
    fields_.clear();
    for (FieldIndex field = 0; field < window_->calculator().fields().size(); ++field) {
      fields_.push_back(qobject_cast<QLineEdit*>(
          control_named(*window_, window_->calculator().fields().definition(field).name)));
    }
  }

  void play(const Step& step) override { steps_.play(*window_, step); }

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
  std::unique_ptr<QtMainWindow> window_;
  std::vector<QLineEdit*> fields_;
  QtSteps steps_;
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
