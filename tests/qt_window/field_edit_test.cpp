/*
 * Drives the Qt window's edit boxes with real key, mouse, input-method and clipboard events, then
 * checks both the shown texts and the writes recorded in writes_. Typing into a material
 * recomputes the products written into other fields, so several tests check a product alongside
 * the typed field. Typed, pasted and committed text meets each box's filter and six-character
 * limit, while a program write bypasses both. ReadOnlyFieldTest gives the focus to the filled
 * read-only total before each of its tests.
 */
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>

#include <string>
#include <vector>

#include "window_test_support.h"

namespace abacus {
namespace {

using std::string;
using Texts = std::vector<string>;

using FieldEditTest = ShownWindowTest;

// Five pearls give 2 × 5 = 10 crystals and 3 × 5 = 15 of the higher crystal.
TEST_F(FieldEditTest, TypingAPriceShowsTheRecomputedProducts) {
  ASSERT_EQ(focused(), control("编辑框_魔法珍珠"));
  type("5");
  EXPECT_EQ(text("编辑框_魔法珍珠"), "5");
  EXPECT_EQ(text("编辑框_魔力结晶"), "10");
  EXPECT_EQ(text("编辑框_上级元素结晶"), "15");
}

TEST_F(FieldEditTest, UndoAndCutEachRunTheHandlerOnce) {
  type("5");
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "");
  type("7");
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "");
  EXPECT_EQ(QApplication::clipboard()->text(), "7");
  // Each change is one write, so typing, Ctrl+Z, typing and Ctrl+X give four. The crystal follows
  // as 2 × 5, 0, 2 × 7, 0.
  EXPECT_EQ(writes_of("编辑框_魔法珍珠"), (Texts{"5", "", "7", ""}));
  EXPECT_EQ(writes_of("编辑框_魔力结晶"), (Texts{"10", "0", "14", "0"}));
}

// The behaviours of the edit boxes that every front end shares (typed
// characters against each kind's filter and limit, the one notification of
// each change, pastes, tidying on leaving, read-only fields) are the table
// in shared_edit_cases.h; here what only Qt's edit box does or what reaches
// beyond the field.

TEST_F(FieldEditTest, TheMiddleButtonPasteIsCutToTheLimitToo) {
  // Only a platform whose clipboard has a selection can paste with the middle button.
  if (!QApplication::clipboard()->supportsSelection()) {
    GTEST_SKIP() << "this platform has no selection to paste";
  }
  QApplication::clipboard()->setText(QStringLiteral("1234567890"), QClipboard::Selection);
  QTest::mouseClick(edit("编辑框_魔法珍珠"), Qt::MiddleButton);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "123456");
}

TEST_F(FieldEditTest, AProgramWrittenTextLongerThanTheLimitShowsWholeAndTakesNoMoreTyping) {
  type("999999");
  focus_at_end("编辑框_璀璨玫瑰");
  type("999999");
  // 2 × 999999 + 2 × 999999 = 3999996, which is seven characters, one more than a player may type.
  EXPECT_EQ(text("编辑框_魔力结晶"), "3999996");

  focus_at_end("编辑框_魔力结晶");
  writes_.clear();
  type("1");
  // A box already over the limit refuses another typed digit and makes no write.
  EXPECT_EQ(text("编辑框_魔力结晶"), "3999996");
  EXPECT_TRUE(writes_.empty());
  press(Qt::Key_Backspace);
  // Backspace still works and brings the text back to six digits.
  EXPECT_EQ(text("编辑框_魔力结晶"), "399999");
}

TEST_F(FieldEditTest, AProgramWriteIsNeverCut) {
  // Forty thousand characters, far over the limit, are shown unchanged.
  const std::string long_text(40000, '7');
  fields().write("编辑框_魔法珍珠", long_text);
  EXPECT_EQ(text("编辑框_魔法珍珠").toStdString(), long_text);
}

TEST_F(FieldEditTest, TextFromAnInputMethodPassesTheFilterAndTheLimit) {
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("1a2.b3456789"));
  QApplication::sendEvent(focused(), &commit);
  // The filter drops "a" and "b", leaving "12.3456789". The limit then keeps its first six
  // characters, and the whole commit makes one write.
  EXPECT_EQ(text("编辑框_魔法珍珠"), "12.345");
  EXPECT_EQ(writes_of("编辑框_魔法珍珠"), Texts{"12.345"});
}

TEST_F(FieldEditTest, TidyingPutsTheCaretWhereTheSelectionBegan) {
  type("0050");
  // Selects the second "0" (index 3) of "0050". Leaving the field with Tab then tidies away the
  // leading zeros.
  edit("编辑框_魔法珍珠")->setSelection(3, 1);
  press(Qt::Key_Tab);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "50");
  press(Qt::Key_Tab, Qt::ShiftModifier);
  // Back in the field, the caret sits at 2 in "50" and nothing is selected.
  EXPECT_EQ(edit("编辑框_魔法珍珠")->cursorPosition(), 2);
  EXPECT_FALSE(edit("编辑框_魔法珍珠")->hasSelectedText());
}

class ReadOnlyFieldTest : public FieldEditTest {
 protected:
  void SetUp() override {
    FieldEditTest::SetUp();
    focus_at_end("编辑框_售价");
    type("3");
    ASSERT_EQ(text("编辑框_总售价"), "3");
    QTest::mouseClick(edit("编辑框_总售价"), Qt::LeftButton);
    ASSERT_EQ(focused(), control("编辑框_总售价"));
    // Cleared so that each test sees only its own writes.
    writes_.clear();
  }
};

TEST_F(ReadOnlyFieldTest, AllowsSelectingAndCopying) {
  QApplication::clipboard()->clear();
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "3");
}

TEST_F(ReadOnlyFieldTest, ShowsACaretWhileItHasTheFocus) {
  QLineEdit* output = edit("编辑框_1实际收益");
  press(Qt::Key_Tab, Qt::ShiftModifier);  // 87 -> 86
  press(Qt::Key_Tab, Qt::ShiftModifier);  // 86 -> 85
  press(Qt::Key_Tab, Qt::ShiftModifier);  // 85 -> 84
  ASSERT_EQ(focused(), output);
  press(Qt::Key_End);  // past the text, where nothing else is drawn
  // Samples a column 5 pixels right of the caret rectangle's left edge, past the end of the text.
  // A dark pixel (grey below 80), away from the top and bottom 4 rows, appears only while the
  // caret is drawn.
  const int caret_x = output->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() + 5;
  const auto caret_drawn = [output, caret_x] {
    const QImage image = output->grab().toImage();
    for (int y = 4; y < image.height() - 4; ++y) {
      if (qGray(image.pixel(caret_x, y)) < 80) return true;
    }
    return false;
  };
  EXPECT_TRUE(caret_drawn());
  press(Qt::Key_Tab);
  // Once Tab has moved the focus away, the same column has no dark pixel.
  EXPECT_FALSE(caret_drawn());
}

}  // namespace
}  // namespace abacus
