#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include "window_test_support.h"

namespace abacus {
namespace {

using WindowScreenshot = ShownWindowTest;

// Saves a picture of the window with a few prices typed, for a person to look
// at: every control in place, no Chinese character drawn as a box. Only on a
// real X server, where the fonts and the style are the ones players see.
TEST_F(WindowScreenshot, SavesThePictureOfTheWindow) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    GTEST_SKIP() << "pictures are taken on a real X server";
  }
  type("5");
  focus_at_end("编辑框_璀璨玫瑰");
  type("999999");
  focus_at_end("编辑框_营养蘑菇");
  type("12.5");
  focus_at_end("编辑框_售价");
  type("300");
  focus_at_end("编辑框_单个成本");
  type("250");

  const QString directory = QStringLiteral(ABACUS_ARTIFACTS_DIR);
  ASSERT_TRUE(QDir().mkpath(directory));
  const QString path = directory + QStringLiteral("/main-window.png");
  ASSERT_TRUE(window_->grab().save(path)) << path.toStdString();
}

}  // namespace
}  // namespace abacus
