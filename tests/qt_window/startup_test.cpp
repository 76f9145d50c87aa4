#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cfenv>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "field_model/x87_control_word.h"
#include "qt_window/error_box.h"
#include "qt_window/startup.h"
#include "window_model/description_damage_cases.h"
#include "window_model/error_box_text.h"
#include "window_model/window_description.h"
#include "window_model/window_placement.h"
#include "window_test_support.h"

namespace abacus {
namespace {

TEST(Startup, ErrorBoxHasNoOwnerAnErrorIconAndOneOkButton) {
  const auto box = make_error_box(error_box_text(kWindowLoadFailure, 0));
  EXPECT_EQ(box->parentWidget(), nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("错误"));
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(box->buttons().size(), 1);
  // Line breaks and all, byte for byte.
  EXPECT_EQ(box->text().toStdString(), "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n");
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST(Startup, IconHoldsSixteenAndThirtyTwoPixelImages) {
  const QIcon icon = program_icon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
}

// Each of the four images keeps to its size and its palette when the art is
// drawn again.
TEST(Startup, IconImagesKeepToSixteenAndTo256Colours) {
  for (const int size : {16, 32}) {
    for (const int colours : {16, 256}) {
      const QString path =
          QStringLiteral(":/icons/recipe-abacus-%1x%1-%2.xpm").arg(size).arg(colours);
      const QImage image(path);
      ASSERT_FALSE(image.isNull()) << path.toStdString();
      EXPECT_EQ(image.size(), QSize(size, size)) << path.toStdString();
      std::set<QRgb> used;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QRgb pixel = image.pixel(x, y);
          if (qAlpha(pixel) != 0) used.insert(pixel);
        }
      }
      EXPECT_LE(used.size(), static_cast<std::size_t>(colours)) << path.toStdString();
      EXPECT_GE(used.size(), 4u) << path.toStdString();
    }
  }
}

// What a run saw, from the created handler to the end routine.
struct RunRecord {
  bool created_ran = false;
  int rounding_when_created = -1;
  unsigned short x87_control_word_when_created = 0;
  bool visible_when_created = true;
  bool held_when_created = true;
  std::string quantity_at_start;
  std::string total_at_start;
  bool visible_after_start = false;
  bool exposed_after_start = false;
  QRect frame_after_start;
  QRect screen;
  QWidget* focus_after_start = nullptr;
  QWidget* first_field = nullptr;
  int end_routine_runs = 0;
  bool held_at_end = false;
  std::string crystal_after_late_write;
};

// Runs the start routine; once the window is up, records its state and
// closes it as the close box does.
RunRecord run_and_close() {
  RunRecord record;
  StartupBindings bindings;
  bindings.created = [&record](QtMainWindow& window) {
    record.created_ran = true;
    record.rounding_when_created = std::fegetround();
#if ABACUS_HAS_X87_CONTROL_WORD
    record.x87_control_word_when_created = x87::control_word();
#endif
    record.visible_when_created = window.isVisible();
    record.held_when_created = window.calculator().fields().held();
    record.quantity_at_start = window.calculator().fields().read("编辑框_数量");
    record.total_at_start = window.calculator().fields().read("编辑框_总售价");
    QTimer::singleShot(0, &window, [&record, &window] {
      record.visible_after_start = window.isVisible();
      record.exposed_after_start = QTest::qWaitForWindowExposed(&window);
      record.frame_after_start = window.frameGeometry();
      record.screen = QGuiApplication::primaryScreen()->geometry();
      record.focus_after_start = window.focusWidget();
      record.first_field = control_named(window, "编辑框_魔法珍珠");
      window.close();
    });
  };
  bindings.end_routine = [&record](QtMainWindow& window) {
    ++record.end_routine_runs;
    FieldStore& fields = window.calculator().fields();
    record.held_at_end = fields.held();
    // Would make the crystal "10" if the pearl's handler still ran.
    fields.write("编辑框_魔法珍珠", "5");
    record.crystal_after_late_write = fields.read("编辑框_魔力结晶");
  };
  bindings.show_error_box = [](const std::string& text) {
    ADD_FAILURE() << "unexpected error box: " << text;
  };
  EXPECT_EQ(run_start_routine(bindings), 0);
  return record;
}

TEST(Startup, CreatedRunsOnTheBuiltWindowBeforeItIsShown) {
  const RunRecord record = run_and_close();
  ASSERT_TRUE(record.created_ran);
  EXPECT_FALSE(record.visible_when_created);
  EXPECT_FALSE(record.held_when_created);
  EXPECT_TRUE(record.visible_after_start);
  // No handler ran while the initial texts were set.
  EXPECT_EQ(record.quantity_at_start, "1");
  EXPECT_EQ(record.total_at_start, "");
}

TEST(Startup, StartUpPutsTheFloatingPointUnitBackIntoItsDefaultState) {
  // What a library loaded before the start routine might leave behind:
  // rounding upward and, on x86, the x87 unit cut to a 53-bit significand.
  std::fesetround(FE_UPWARD);
#if ABACUS_HAS_X87_CONTROL_WORD
  x87::set_control_word(static_cast<unsigned short>((x87::control_word() & ~x87::precision_bits) |
                                                    x87::double_precision));
#endif
  const RunRecord record = run_and_close();
  std::fesetenv(FE_DFL_ENV);

  EXPECT_EQ(record.rounding_when_created, FE_TONEAREST);
#if ABACUS_HAS_X87_CONTROL_WORD
  const unsigned short word = record.x87_control_word_when_created;
  EXPECT_EQ(word & x87::precision_bits, x87::extended_precision)
      << "x87 precision is not the 64-bit significand";
  EXPECT_EQ(word & x87::rounding_bits, 0) << "x87 rounding is not to nearest";
  EXPECT_EQ(word & x87::exception_masks, x87::exception_masks) << "an x87 exception is unmasked";
#endif
}

TEST(Startup, WindowStartsCentredOnTheWholeScreenWithTheFocusInTheFirstField) {
  const RunRecord record = run_and_close();
  // A window that was never exposed has a frame the window manager has not
  // placed yet; its geometry would prove nothing.
  ASSERT_TRUE(record.exposed_after_start);
  const PixelPoint position =
      centred_window_position({record.screen.width(), record.screen.height()});
  const QPoint centred = record.screen.topLeft() + QPoint(position.x, position.y);
  EXPECT_EQ(record.frame_after_start.top(), centred.y());
  // The offscreen platform's screen is 800 pixels wide and shifts a window
  // that sticks out to the left by its frame width; the run on a real X
  // server checks the left edge.
  if (record.screen.width() >= kWindowOuterSize.width) {
    EXPECT_EQ(record.frame_after_start.left(), centred.x());
  }
  EXPECT_EQ(record.frame_after_start.size(),
            QSize(kWindowOuterSize.width, kWindowOuterSize.height));
  ASSERT_NE(record.first_field, nullptr);
  EXPECT_EQ(record.focus_after_start, record.first_field);
}

TEST(Startup, ClosingEndsTheLoopWithZeroAndNoHandlerRunsAfterTheEnd) {
  const RunRecord record = run_and_close();
  EXPECT_EQ(record.end_routine_runs, 1);
  EXPECT_TRUE(record.held_at_end);
  EXPECT_EQ(record.crystal_after_late_write, "");
}

class BrokenStartup : public ::testing::TestWithParam<DescriptionDamageCase> {};

// Each of the shared damage cases (window_model's description_damage_cases.h).
TEST_P(BrokenStartup, ShowsTheErrorBoxSkipsTheEndRoutineAndReturnsMinusOne) {
  const auto description = damaged_description(GetParam());
  std::vector<std::string> boxes;
  bool created_ran = false;
  bool end_routine_ran = false;
  StartupBindings bindings;
  bindings.description = description;
  bindings.created = [&created_ran](QtMainWindow&) { created_ran = true; };
  bindings.end_routine = [&end_routine_ran](QtMainWindow&) { end_routine_ran = true; };
  bindings.show_error_box = [&boxes](const std::string& text) {
    boxes.push_back(text);
    // While the box is up no window of the program is on screen.
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
      EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
    }
  };

  EXPECT_EQ(run_start_routine(bindings), -1);
  EXPECT_EQ(boxes, std::vector<std::string>{"运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"});
  EXPECT_FALSE(created_ran);
  EXPECT_FALSE(end_routine_ran);
}

INSTANTIATE_TEST_SUITE_P(Damages, BrokenStartup, ::testing::ValuesIn(kDescriptionDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The real box in a process of its own: recipe-abacus-broken presses OK as
// soon as the box is up, and the process must then end with -1 (255).
TEST(Startup, BrokenProgramEndsWithExitCodeMinusOneAfterOk) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(QStringLiteral(ABACUS_BROKEN_PROGRAM), {});
  ASSERT_TRUE(process.waitForFinished(60'000)) << "recipe-abacus-broken did not end";
  const QString output = QString::fromUtf8(process.readAllStandardOutput());
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 255);
  EXPECT_EQ(output.toStdString(),
            "visible: yes\n"
            "owner: none\n"
            "caption: 错误\n"
            "icon: critical\n"
            "buttons: 1\n"
            "window icon: set\n"
            "text: 运行时出错!\\r\\n\\r\\n错误信息：载入启动窗口失败\\r\\n\n"
            "dismissed\n");
}

}  // namespace
}  // namespace abacus
