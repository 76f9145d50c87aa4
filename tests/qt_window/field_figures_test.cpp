// Figures read as they are: six digits show whole in every field, and a
// longer text that the program wrote shows where it is cut while the field
// does not have the focus.
#include <QFontMetrics>

#include <string_view>

#include "cost_model/catalogue.h"
#include "qt_window/field_edit.h"
#include "window_test_support.h"

namespace abacus {
namespace {

using FieldFigures = ShownWindowTest;

FieldEdit* field_edit(QWidget* widget) {
  return qobject_cast<FieldEdit*>(widget);
}

TEST_F(FieldFigures, SixDigitsShowWholeInEveryField) {
  for (const CatalogueEntry& entry : catalogue()) {
    FieldEdit* field = field_edit(control(entry.name));
    ASSERT_NE(field, nullptr) << entry.name;
    EXPECT_LE(field->fontMetrics().horizontalAdvance(QStringLiteral("999999")),
              field->text_area().width())
        << entry.name;
    // The edit box itself scrolls nothing away with the caret at the end.
    field->show_written_text(QStringLiteral("999999"));
    field->setFocus(Qt::OtherFocusReason);
    field->end(false);
    // QLineEdit scrolls as it paints.
    field->repaint();
    EXPECT_EQ(field->character_rect(0).left(), field->text_area().left()) << entry.name;
    EXPECT_EQ(field->shown_text(), QStringLiteral("999999")) << entry.name;
  }
}

struct CutCase {
  std::string_view field;
  const char* written;
};

// Texts that the recipes and the profit tool write, longer than the field.
const CutCase kCutCases[] = {
    {"编辑框_魔力结晶", "3999996"},
    {"编辑框_上级元素结晶", "22999977"},
    {"编辑框_专家HP", "1.999999999998e+015"},
};

TEST_F(FieldFigures, AWrittenTextWiderThanTheFieldShowsItsCutWithoutTheFocus) {
  for (const CutCase& row : kCutCases) {
    FieldEdit* field = field_edit(control(row.field));
    ASSERT_NE(field, nullptr) << row.field;
    ASSERT_NE(focused(), field);
    const QString written = QString::fromLatin1(row.written);
    field->show_written_text(written);
    const QString shown = field->shown_text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << row.field << ": " << shown.toStdString();
    EXPECT_TRUE(written.startsWith(shown.chopped(1))) << row.field << ": " << shown.toStdString();
    EXPECT_LE(field->fontMetrics().horizontalAdvance(shown), field->text_area().width())
        << row.field;
    EXPECT_TRUE(field->fontMetrics().inFontUcs4(0x2026)) << "the font has no ellipsis";
    EXPECT_EQ(field->text(), written) << "the field's text itself stays whole";
  }
}

TEST_F(FieldFigures, AProfitShowsWholeInItsField) {
  FieldEdit* net_return = field_edit(control("编辑框_1实际收益"));
  net_return->show_written_text(QStringLiteral("2.147462172164e+014"));
  EXPECT_EQ(net_return->shown_text(), QStringLiteral("2.147462172164e+014"));
}

TEST_F(FieldFigures, WithTheFocusTheWholeTextScrollsAndEditsAsBefore) {
  type("999999");
  focus_at_end("编辑框_璀璨玫瑰");
  type("999999");
  ASSERT_EQ(text("编辑框_魔力结晶"), "3999996");
  FieldEdit* crystal = field_edit(control("编辑框_魔力结晶"));
  ASSERT_NE(crystal->shown_text(), crystal->text());

  QTest::mouseClick(crystal, Qt::LeftButton, {}, QPoint(3, 8));
  ASSERT_EQ(focused(), crystal);
  EXPECT_EQ(crystal->shown_text(), "3999996");
  press(Qt::Key_End);
  crystal->repaint();
  EXPECT_EQ(crystal->cursorPosition(), 7);
  // The text scrolled: the caret at its end is inside the box.
  EXPECT_LE(crystal->character_rect(7).left(), crystal->text_area().right() + 1);
  press(Qt::Key_Backspace);
  EXPECT_EQ(text("编辑框_魔力结晶"), "399999");
  EXPECT_EQ(writes_of("编辑框_魔力结晶").back(), "399999");
  press(Qt::Key_Home);
  EXPECT_EQ(crystal->cursorPosition(), 0);
  type("1");
  EXPECT_EQ(text("编辑框_魔力结晶"), "399999") << "a seventh typed digit is refused";

  press(Qt::Key_Tab);
  EXPECT_EQ(crystal->shown_text(), "399999");
}

}  // namespace
}  // namespace abacus
