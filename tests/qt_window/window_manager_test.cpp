// The window under a real window manager (openbox), which reads the size
// hints that the window sets: it must offer maximising, grow the window
// without moving a control, and give the fixed frame back on restoring.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

#include "window_model/window_description.h"
#include "window_test_support.h"

namespace abacus {
namespace {

const QSize kOuterSize = described_outer_size();

// Runs a command to its end and gives back what it printed.
QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0)
      << program.toStdString() << " " << arguments.join(' ').toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

bool window_manager_runs() {
  QProcess probe;
  probe.start(QStringLiteral("wmctrl"), {QStringLiteral("-m")});
  return probe.waitForFinished() && probe.exitStatus() == QProcess::NormalExit &&
         probe.exitCode() == 0;
}

class UnderWindowManager : public ::testing::Test {
 protected:
  // One window manager for all the tests: it starts with the first and ends
  // with the last.
  static void SetUpTestSuite() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) return;
    if (window_manager_runs()) return;
    window_manager_ = new QProcess;
    // Openbox runs the startup command once it manages windows; a window
    // mapped before that may never be shown.
    window_manager_->start(QStringLiteral("openbox"),
                           {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                            QStringLiteral("echo managing")});
    // SetUp fails each test if it does not come up.
    QByteArray output;
    managing_ = QTest::qWaitFor(
        [&output] {
          output += window_manager_->readAllStandardOutput();
          return output.contains("managing");
        },
        20000);
  }

  static void TearDownTestSuite() {
    if (window_manager_ == nullptr) return;
    window_manager_->terminate();
    window_manager_->waitForFinished();
    delete window_manager_;
    window_manager_ = nullptr;
    managing_ = false;
  }

  void SetUp() override {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
      GTEST_SKIP() << "needs a real X server";
    }
    for (const char* tool : {"openbox", "wmctrl", "xprop", "xdotool"}) {
      ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
          << tool << " is not installed";
    }
    ASSERT_NE(window_manager_, nullptr) << "another window manager runs on this display";
    ASSERT_TRUE(managing_ && window_manager_runs()) << "openbox did not start";

    window_ = std::make_unique<QtMainWindow>();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    // The frame's extents come from the window manager after the mapping.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->frameGeometry().size() == kOuterSize; }))
        << "outer size " << window_->frameGeometry().width() << " x "
        << window_->frameGeometry().height();
    fixed_ = window_->size();
    // Only a window on the manager's list takes its requests.
    ASSERT_TRUE(QTest::qWaitFor([this] { return managed(); }))
        << "openbox does not manage the window";
  }

  void TearDown() override { window_.reset(); }

  QString window_id() const { return QString::number(window_->winId()); }

  bool managed() const {
    QProcess list;
    list.start(QStringLiteral("wmctrl"), {QStringLiteral("-l")});
    if (!list.waitForFinished()) return false;
    const qulonglong id = window_->winId();
    for (const QByteArray& line : list.readAllStandardOutput().split('\n')) {
      bool is_number = false;
      if (line.split(' ').front().toULongLong(&is_number, 16) == id && is_number) return true;
    }
    return false;
  }

  // Asks the window manager, as its maximise button does.
  void set_maximised(bool maximised) {
    run(QStringLiteral("wmctrl"),
        {QStringLiteral("-i"), QStringLiteral("-r"), window_id(), QStringLiteral("-b"),
         (maximised ? QStringLiteral("add") : QStringLiteral("remove")) +
             QStringLiteral(",maximized_vert,maximized_horz")});
  }

  void expect_every_control_in_place() {
    for (const ControlDescription& row : window_description()) {
      if (row.type == ControlType::window) continue;
      EXPECT_EQ(control_named(*window_, row.name)->geometry(),
                QRect(row.left, row.top, row.width, row.height))
          << row.name;
    }
  }

  static inline QProcess* window_manager_ = nullptr;
  static inline bool managing_ = false;
  std::unique_ptr<QtMainWindow> window_;
  QSize fixed_;
};

TEST_F(UnderWindowManager, OffersMaximising) {
  const QString allowed = run(QStringLiteral("xprop"), {QStringLiteral("-id"), window_id(),
                                                        QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
  EXPECT_TRUE(allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")))
      << allowed.toStdString();
  EXPECT_TRUE(allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")))
      << allowed.toStdString();
}

TEST_F(UnderWindowManager, MaximisingGrowsTheWindowAndMovesNoControlAndRestoringGivesTheFrameBack) {
  set_maximised(true);
  ASSERT_TRUE(QTest::qWaitFor([this] {
    return window_->isMaximized() && window_->width() > fixed_.width() &&
           window_->height() > fixed_.height();
  })) << "size "
      << window_->width() << " x " << window_->height();
  expect_every_control_in_place();
  // The added area, right of and below every control, shows the background.
  const QImage picture = window_->grab().toImage();
  const QColor background = window_->palette().color(QPalette::Window);
  EXPECT_EQ(QColor(picture.pixel(picture.width() - 2, picture.height() - 2)), background);
  EXPECT_EQ(QColor(picture.pixel(picture.width() - 2, 10)), background);
  EXPECT_EQ(QColor(picture.pixel(10, picture.height() - 2)), background);

  set_maximised(false);
  // The frame's extents change back only after the state does.
  ASSERT_TRUE(QTest::qWaitFor([this] {
    return !window_->isMaximized() && window_->size() == fixed_ &&
           window_->frameGeometry().size() == kOuterSize;
  })) << "size "
      << window_->width() << " x " << window_->height() << ", outer size "
      << window_->frameGeometry().width() << " x " << window_->frameGeometry().height();
  expect_every_control_in_place();
}

// A drag on the frame's edge reaches the window as a size that the window
// manager sets; the window takes its own back.
TEST_F(UnderWindowManager, ASizeSetFromOutsideIsUndone) {
  std::vector<QSize> sizes;
  ResizeRecorder recorder(*window_, sizes);
  // Openbox may pass over a request that comes while it is busy with the
  // window; it is asked again until the size arrives.
  bool arrived = false;
  for (int attempt = 0; attempt < 5 && !arrived; ++attempt) {
    run(QStringLiteral("xdotool"),
        {QStringLiteral("windowsize"), window_id(), QStringLiteral("900"), QStringLiteral("700")});
    arrived = QTest::qWaitFor([&] { return std::ranges::count(sizes, QSize(900, 700)) > 0; }, 2000);
  }
  ASSERT_TRUE(arrived) << "the window manager never set the size";
  EXPECT_TRUE(QTest::qWaitFor([this] {
    return window_->size() == fixed_ && window_->frameGeometry().size() == kOuterSize;
  })) << "size "
      << window_->width() << " x " << window_->height();
}

}  // namespace
}  // namespace abacus
