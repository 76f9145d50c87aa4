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

class FieldEditTest : public ShownWindowTest {
 protected:
  void paste(const QString& clipboard) {
    QApplication::clipboard()->setText(clipboard);
    press(Qt::Key_V, Qt::ControlModifier);
  }
};

TEST_F(FieldEditTest, TypingAPriceShowsTheRecomputedProducts) {
  ASSERT_EQ(focused(), control("编辑框_魔法珍珠"));
  type("5");
  EXPECT_EQ(text("编辑框_魔法珍珠"), "5");
  EXPECT_EQ(text("编辑框_魔力结晶"), "10");
  EXPECT_EQ(text("编辑框_上级元素结晶"), "15");
}

TEST_F(FieldEditTest, EachTypedCharacterRunsTheHandlerOnce) {
  type("12");
  EXPECT_EQ(writes_of("编辑框_魔法珍珠"), (Texts{"1", "12"}));
  EXPECT_EQ(writes_of("编辑框_魔力结晶"), (Texts{"2", "24"}));
}

TEST_F(FieldEditTest, BackspaceRunsTheHandlerWithTheShorterTextAndAtTheStartNothing) {
  type("5");
  press(Qt::Key_Backspace);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "");
  EXPECT_EQ(writes_of("编辑框_魔力结晶"), (Texts{"10", "0"}));
  press(Qt::Key_Backspace);
  press(Qt::Key_Delete);
  EXPECT_EQ(writes_of("编辑框_魔法珍珠"), (Texts{"5", ""}));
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
  EXPECT_EQ(writes_of("编辑框_魔法珍珠"), (Texts{"5", "", "7", ""}));
  EXPECT_EQ(writes_of("编辑框_魔力结晶"), (Texts{"10", "0", "14", "0"}));
}

// A program write notifies exactly once, also when the text is unchanged:
// the edit box must not add a notification of its own, nor swallow one.
TEST_F(FieldEditTest, AProgramWriteRunsTheHandlerOnceEvenWithTheSameText) {
  fields().write("编辑框_下级生命", "5");
  fields().write("编辑框_下级生命", "5");
  EXPECT_EQ(writes_of("编辑框_中级生命").size(), 2U);
  EXPECT_EQ(text("编辑框_下级生命"), "5");
}

struct PasteCase {
  const char* name;
  QString clipboard;
  QString shown;
};

// Pasted text is not filtered, is cut to the length limit (counted in GBK
// bytes) and stops at the first line break.
const PasteCase kPasteCases[] = {
    {"not_a_number_is_kept", QStringLiteral("abc"), QStringLiteral("abc")},
    {"cut_to_six_characters", QStringLiteral("1234567890"), QStringLiteral("123456")},
    {"chinese_counts_two_bytes", QStringLiteral("魔法珍珠"), QStringLiteral("魔法珍")},
    {"first_line_only", QStringLiteral("12\r\n34"), QStringLiteral("12")},
};

TEST_F(FieldEditTest, PasteIsUnfilteredCutToTheLimitAndNotifiesOnce) {
  for (const PasteCase& row : kPasteCases) {
    fields().write("编辑框_魔法珍珠", "");
    writes_.clear();
    paste(row.clipboard);
    EXPECT_EQ(text("编辑框_魔法珍珠"), row.shown) << row.name;
    EXPECT_EQ(writes_of("编辑框_魔法珍珠"), Texts{row.shown.toStdString()}) << row.name;
    EXPECT_EQ(writes_of("编辑框_魔力结晶").size(), 1U) << row.name;
  }
}

TEST_F(FieldEditTest, APasteThatDoesNotFitAtAllChangesNothing) {
  type("123456");
  writes_.clear();
  paste(QStringLiteral("7"));
  EXPECT_EQ(text("编辑框_魔法珍珠"), "123456");
  EXPECT_TRUE(writes_.empty());
}

TEST_F(FieldEditTest, TheMiddleButtonPasteIsCutToTheLimitToo) {
  if (!QApplication::clipboard()->supportsSelection()) {
    GTEST_SKIP() << "this platform has no selection to paste";
  }
  QApplication::clipboard()->setText(QStringLiteral("1234567890"), QClipboard::Selection);
  QTest::mouseClick(edit("编辑框_魔法珍珠"), Qt::MiddleButton);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "123456");
}

struct FilterCase {
  const char* field;
  const char* typed;
  const char* shown;  // after typing at the end of the field's text
};

const FilterCase kFilterCases[] = {
    {"编辑框_数量", "a.", "1"},
    {"编辑框_数量", "-2", "1-2"},
    {"编辑框_售价", ".x+", ""},
    {"编辑框_售价", "30", "30"},
    {"编辑框_单个成本", "1.5", "1.5"},
    {"编辑框_单个成本", "e", ""},
    {"编辑框_魔法珍珠", "1-2.3.", "1-2.3."},
    {"编辑框_魔法珍珠", "e +,", ""},
};

TEST_F(FieldEditTest, TypedCharactersPassTheFieldsFilter) {
  for (const FilterCase& row : kFilterCases) {
    focus_at_end(row.field);
    const QString before = text(row.field);
    writes_.clear();
    type(QString::fromUtf8(row.typed));
    EXPECT_EQ(text(row.field), QString::fromUtf8(row.shown)) << row.field << " typed " << row.typed;
    const std::size_t changes = static_cast<std::size_t>(text(row.field).size() - before.size());
    EXPECT_EQ(writes_of(row.field).size(), changes) << row.field << " typed " << row.typed;
    fields().write(row.field, row.field == std::string_view("编辑框_数量") ? "1" : "");
  }
}

TEST_F(FieldEditTest, AKeyWithAltTypesNothing) {
  press(Qt::Key_5, Qt::AltModifier);
  press(Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "");
  EXPECT_TRUE(writes_.empty());
}

struct LimitCase {
  const char* field;
  const char* typed;
  const char* shown;
};

const LimitCase kLimitCases[] = {
    {"编辑框_香瓜", "1234567", "123456"},
    {"编辑框_专家HP", "1234567890", "123456789"},
    {"编辑框_上级元素结晶", "1234567890", "123456789"},
    {"编辑框_售价", "123456789012345678901234567890", "123456789012345678901234567890"},
};

TEST_F(FieldEditTest, TheLengthLimitRefusesTheCharacterBeyondIt) {
  for (const LimitCase& row : kLimitCases) {
    focus_at_end(row.field);
    writes_.clear();
    type(QString::fromUtf8(row.typed));
    EXPECT_EQ(text(row.field), QString::fromUtf8(row.shown)) << row.field;
    EXPECT_EQ(writes_of(row.field).size(), std::string_view(row.shown).size()) << row.field;
  }
}

TEST_F(FieldEditTest, TypingOverASelectionReplacesItWithinTheLimit) {
  type("123456");
  press(Qt::Key_A, Qt::ControlModifier);
  type("7");
  EXPECT_EQ(text("编辑框_魔法珍珠"), "7");
}

TEST_F(FieldEditTest, AProgramWrittenTextLongerThanTheLimitShowsWholeAndTakesNoMoreTyping) {
  type("999999");
  focus_at_end("编辑框_璀璨玫瑰");
  type("999999");
  EXPECT_EQ(text("编辑框_魔力结晶"), "3999996");

  focus_at_end("编辑框_魔力结晶");
  writes_.clear();
  type("1");
  EXPECT_EQ(text("编辑框_魔力结晶"), "3999996");
  EXPECT_TRUE(writes_.empty());
  press(Qt::Key_Backspace);
  EXPECT_EQ(text("编辑框_魔力结晶"), "399999");
}

TEST_F(FieldEditTest, AProgramWriteIsNeverCut) {
  const std::string long_text(40000, '7');
  fields().write("编辑框_魔法珍珠", long_text);
  EXPECT_EQ(text("编辑框_魔法珍珠").toStdString(), long_text);
}

TEST_F(FieldEditTest, TextFromAnInputMethodPassesTheFilterAndTheLimit) {
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("1a2.b3456789"));
  QApplication::sendEvent(focused(), &commit);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "12.345");
  EXPECT_EQ(writes_of("编辑框_魔法珍珠"), Texts{"12.345"});
}

TEST_F(FieldEditTest, LeavingAFieldTidiesItsTextAndRunsTheHandlerOnceMore) {
  type("05");
  writes_.clear();
  press(Qt::Key_Tab);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "5");
  EXPECT_EQ(writes_of("编辑框_魔法珍珠"), Texts{"5"});
  EXPECT_EQ(writes_of("编辑框_魔力结晶"), Texts{"10"});

  // Leaving it again with "5" changes nothing and runs nothing.
  press(Qt::Key_Tab, Qt::ShiftModifier);
  writes_.clear();
  press(Qt::Key_Tab);
  EXPECT_TRUE(writes_.empty());
}

struct TidyCase {
  const char* field;
  const char* pasted;
  const char* tidied;
};

const TidyCase kTidyCases[] = {
    {"编辑框_魔法珍珠", "1.", "1"},
    {"编辑框_魔法珍珠", "abc", ""},
    {"编辑框_魔法珍珠", "1e3", "1000"},
    {"编辑框_数量", "12.5", "12"},
    {"编辑框_单个成本", "1234567", "1.23457e+006"},
};

TEST_F(FieldEditTest, EachKindTidiesItsOwnWay) {
  for (const TidyCase& row : kTidyCases) {
    fields().write(row.field, "");
    focus_at_end(row.field);
    paste(QString::fromUtf8(row.pasted));
    edit("编辑框_鹳的翅膀")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(text(row.field), QString::fromUtf8(row.tidied)) << row.field << " " << row.pasted;
  }
}

TEST_F(FieldEditTest, TidyingPutsTheCaretWhereTheSelectionBegan) {
  type("0050");
  edit("编辑框_魔法珍珠")->setSelection(3, 1);
  press(Qt::Key_Tab);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "50");
  press(Qt::Key_Tab, Qt::ShiftModifier);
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
    writes_.clear();
  }
};

TEST_F(ReadOnlyFieldTest, RefusesTypingPasteCutUndoAndDeletion) {
  type("5");
  paste(QStringLiteral("7"));
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_X, Qt::ControlModifier);
  press(Qt::Key_Z, Qt::ControlModifier);
  press(Qt::Key_Backspace);
  press(Qt::Key_Delete);
  EXPECT_EQ(text("编辑框_总售价"), "3");
  EXPECT_TRUE(writes_.empty());
}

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
  EXPECT_FALSE(caret_drawn());
}

}  // namespace
}  // namespace abacus
