#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QDir>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <utility>
#include <vector>

#include "cost_model/catalogue.h"
#include "cost_model/explanation.h"
#include "shared_steps.h"
#include "window_model/shared_explanation_cases.h"
#include "window_model/working_tooltip.h"

namespace abacus {
namespace {

const QString kCrystalWorking =
    QStringLiteral("魔力结晶 = 2 × 魔法珍珠 + 2 × 璀璨玫瑰\n= 2 × %1 + 2 × 0\n= %2");

class FieldExplanationTest : public SharedStepsTest {
 protected:
  void TearDown() override {
    QToolTip::hideText();
    SharedStepsTest::TearDown();
  }

  static QLabel* shown_tooltip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->inherits("QTipLabel") && widget->isVisible()) {
        return qobject_cast<QLabel*>(widget);
      }
    }
    return nullptr;
  }

  // Rests the pointer on the control and waits for the tooltip to show the
  // text; fails, with the text shown, when it has not within ten seconds.
  static ::testing::AssertionResult rest_pointer_on(QWidget* control, const QString& expected) {
    // From outside the control, so that the pointer moves onto it even where
    // it was left by an earlier test.
    QTest::mouseMove(control->window(), QPoint(1, 1));
    QTest::mouseMove(control, control->rect().center());
    if (QTest::qWaitFor([&] { return shown_tooltip() && shown_tooltip()->text() == expected; },
                        10000)) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the tooltip shows "
           << (shown_tooltip() ? '"' + shown_tooltip()->text().toStdString() + '"' : "nothing")
           << ", not \"" << expected.toStdString() << '"';
  }

  static QAccessibleInterface* accessible(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control);
  }
};

TEST_F(FieldExplanationTest, RestingThePointerOnAProductShowsItsWorkingWithTheCurrentNumbers) {
  type("5");
  const auto writes_before = writes_.size();
  const QString first = kCrystalWorking.arg("5", "10");
  EXPECT_TRUE(rest_pointer_on(control("编辑框_魔力结晶"), first));
  EXPECT_EQ(shown_tooltip()->font().family(), window_->font().family());
  EXPECT_EQ(shown_tooltip()->font().pixelSize(), window_->font().pixelSize());
  // Showing it wrote nothing.
  EXPECT_EQ(writes_.size(), writes_before);

  // Off to another field and back: the numbers are the new ones.
  type("2");
  QToolTip::hideText();
  EXPECT_TRUE(rest_pointer_on(control("编辑框_魔法珍珠"),
                              QStringLiteral("用于：魔力结晶 ×2、上级元素结晶 ×3")));
  const QString second = kCrystalWorking.arg("52", "104");
  EXPECT_TRUE(rest_pointer_on(control("编辑框_魔力结晶"), second));
}

TEST_F(FieldExplanationTest, TheAccessibleDescriptionIsTheWorkingMadeWhenAsked) {
  QAccessibleInterface* crystal = accessible(control("编辑框_魔力结晶"));
  ASSERT_NE(crystal, nullptr);
  // The product is empty: the working says what its recipe gives, and does
  // not claim the field holds it.
  EXPECT_EQ(crystal->text(QAccessible::Description),
            QStringLiteral("魔力结晶 = 2 × 魔法珍珠 + 2 × 璀璨玫瑰\n= 2 × 0 + 2 × 0\n"
                           "框中为空；按此式为 0"));
  type("5");
  EXPECT_EQ(crystal->text(QAccessible::Description), kCrystalWorking.arg("5", "10"));
  EXPECT_EQ(crystal->text(QAccessible::Name), QStringLiteral("魔力结晶"));
  EXPECT_EQ(crystal->role(), QAccessible::EditableText);
  // Every field's description is the shared working of that field.
  for (const CatalogueEntry& entry : catalogue()) {
    EXPECT_EQ(accessible(control(entry.name))->text(QAccessible::Description).toStdString(),
              explain_field(fields(), entry.field))
        << entry.name;
  }
}

class SharedExplanationCases : public FieldExplanationTest,
                               public ::testing::WithParamInterface<SharedExplanationCase> {};

// The shared cases (window_model's shared_explanation_cases.h): the working
// in the tooltip and in the accessible description.
TEST_P(SharedExplanationCases, TheWorkingNeverShowsAResultTheFieldDoesNotHold) {
  const SharedExplanationCase& row = GetParam();
  run(row.steps);
  if (HasFatalFailure()) return;
  const QString working = QString::fromStdString(explain_field(fields(), row.field));
  const QStringList lines = working.split(QLatin1Char('\n'));
  ASSERT_GE(lines.size(), 3) << working.toStdString();
  EXPECT_EQ(lines.at(2), to_qstring(row.result_line)) << working.toStdString();
  EXPECT_EQ(accessible(control(row.field.name()))->text(QAccessible::Description), working);
  QToolTip::hideText();
  EXPECT_TRUE(rest_pointer_on(control(row.field.name()), working));
}

INSTANTIATE_TEST_SUITE_P(Window, SharedExplanationCases,
                         ::testing::ValuesIn(kSharedExplanationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Long enough to read a three-line profit working, and as long as the
// pointer stays on the field.
TEST_F(FieldExplanationTest, AWorkingStaysUpForHalfAMinute) {
  const QString working = QString::fromStdString(explain_field(fields(), "编辑框_5实际收益"));
  ASSERT_TRUE(rest_pointer_on(control("编辑框_5实际收益"), working));
  std::vector<int> intervals;
  for (const auto& timer :
       QAbstractEventDispatcher::instance()->registeredTimers(shown_tooltip())) {
    intervals.push_back(timer.interval);
  }
  EXPECT_NE(std::ranges::find(intervals, kWorkingShownMilliseconds), intervals.end())
      << "the tooltip's timers: " << testing::PrintToString(intervals);
}

// The pointer rests on the field and the keyboard opens the menu: the
// toolkit's rest then asks for the tooltip over the open menu, and gets none.
TEST_F(FieldExplanationTest, NoWorkingShowsOverAnOpenMenu) {
  QWidget* pearl = control("编辑框_魔法珍珠");
  const QString working = QString::fromStdString(explain_field(fields(), "编辑框_魔法珍珠"));
  ASSERT_TRUE(rest_pointer_on(pearl, working));
  press(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(shown_tooltip(), nullptr) << "the menu put the working away";
  const QPoint at = pearl->rect().center();
  QHelpEvent rested(QEvent::ToolTip, at, pearl->mapToGlobal(at));
  QApplication::sendEvent(pearl, &rested);
  EXPECT_EQ(shown_tooltip(), nullptr);
  QApplication::activePopupWidget()->close();
  QApplication::sendEvent(pearl, &rested);
  EXPECT_NE(shown_tooltip(), nullptr) << "with the menu closed it shows again";
}

// With assistive technology listening from the start, the fields are asked
// for their interfaces while they are built: each must still get its own.
TEST(FieldAccessibility, EveryFieldDescribesItsWorkingWhenAccessibilityIsOnFromTheStart) {
  QAccessible::setActive(true);
  {
    QtMainWindow window;
    for (const CatalogueEntry& entry : catalogue()) {
      QAccessibleInterface* field =
          QAccessible::queryAccessibleInterface(control_named(window, entry.name));
      EXPECT_EQ(field->text(QAccessible::Description).toStdString(),
                explain_field(window.calculator().fields(), entry.field))
          << entry.name;
    }
  }
  QAccessible::setActive(false);
}

// The field's own interface still gives assistive technology the text, the
// caret and the selection, and an edit it makes is a change like the
// player's.
TEST_F(FieldExplanationTest, AssistiveTechnologyReadsAndEditsTheTextThroughTheStore) {
  type("52");
  QAccessibleInterface* pearl = accessible(control("编辑框_魔法珍珠"));
  ASSERT_NE(pearl->textInterface(), nullptr);
  ASSERT_NE(pearl->editableTextInterface(), nullptr);
  EXPECT_EQ(pearl->textInterface()->text(0, -1), QStringLiteral("52"));
  EXPECT_EQ(pearl->textInterface()->characterCount(), 2);
  EXPECT_EQ(pearl->textInterface()->cursorPosition(), 2);
  EXPECT_EQ(pearl->text(QAccessible::Value), QStringLiteral("52"));
  EXPECT_TRUE(pearl->state().editable);

  pearl->editableTextInterface()->insertText(0, QStringLiteral("1"));
  EXPECT_EQ(text("编辑框_魔法珍珠"), "152");
  EXPECT_EQ(text("编辑框_魔力结晶"), "304");
  pearl->textInterface()->setSelection(0, 1, 3);
  int start = 0;
  int end = 0;
  pearl->textInterface()->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(1, 3));

  QAccessibleInterface* total = accessible(control("编辑框_总售价"));
  EXPECT_TRUE(total->state().readOnly);
  total->editableTextInterface()->insertText(0, QStringLiteral("9"));
  EXPECT_EQ(text("编辑框_总售价"), "");
}

// For a person to look at: a tooltip over the window, in the fonts players
// get. Only on a real X server.
TEST_F(FieldExplanationTest, SavesThePictureOfATooltip) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    GTEST_SKIP() << "pictures are taken on a real X server";
  }
  type("5");
  focus_at_end("编辑框_璀璨玫瑰");
  type("12abc");
  const QString working =
      QStringLiteral("魔力结晶 = 2 × 魔法珍珠 + 2 × 璀璨玫瑰\n= 2 × 5 + 2 × 12\n= 34");
  ASSERT_TRUE(rest_pointer_on(control("编辑框_魔力结晶"), working));
  // The tooltip fades or rolls in on some styles, through a stand-in window.
  ASSERT_TRUE(QTest::qWaitFor([] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      const bool effect = widget->inherits("QAlphaWidget") || widget->inherits("QRollEffect");
      if (effect && widget->isVisible()) return false;
    }
    return shown_tooltip()->windowOpacity() == 1.0;
  })) << "the tooltip is still coming in";

  const QString directory = QStringLiteral(ABACUS_ARTIFACTS_DIR);
  ASSERT_TRUE(QDir().mkpath(directory));
  const QString path = directory + QStringLiteral("/field-tooltip.png");
  QScreen* screen = window_->screen();
  const QRect around = window_->frameGeometry().united(shown_tooltip()->geometry());
  ASSERT_TRUE(
      screen->grabWindow(0, around.x(), around.y(), around.width(), around.height()).save(path))
      << path.toStdString();
}

}  // namespace
}  // namespace abacus
