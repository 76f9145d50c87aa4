#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTextLayout>

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "cost_model/catalogue.h"
#include "window_model/description_damage_cases.h"
#include "window_model/window_description.h"
#include "window_test_support.h"

namespace abacus {
namespace {

QString to_qstring(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

using MainWindowBuild = ShownWindowTest;

TEST_F(MainWindowBuild, EveryControlSitsWhereItsRowPutsIt) {
  const std::span<const ControlDescription> description = window_description();
  const std::vector<std::size_t> parents = parent_rows(description);
  for (std::size_t index = 1; index < description.size(); ++index) {
    const ControlDescription& row = description[index];
    QWidget* widget = control(row.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), QRect(row.left, row.top, row.width, row.height)) << row.name;
    EXPECT_EQ(widget->parentWidget(), window_->control(parents[index])) << row.name;
    EXPECT_TRUE(widget->isVisible()) << row.name;
    EXPECT_EQ(widget->isEnabled(), row.enabled) << row.name;
  }
}

TEST_F(MainWindowBuild, StartsWithOnlyTheQuantitySetAndTheCaretInTheFirstField) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("岚桥出品(配方算盘)"));
  for (const CatalogueEntry& entry : catalogue()) {
    EXPECT_EQ(text(entry.name), entry.name == "编辑框_数量" ? QStringLiteral("1") : QString())
        << entry.name;
  }
  // No handler ran: the profit outputs stay empty although the quantity is set.
  EXPECT_EQ(text("编辑框_总售价"), QString());
  EXPECT_EQ(focused(), control("编辑框_魔法珍珠"));
  EXPECT_EQ(edit("编辑框_数量")->cursorPosition(), 0);
  EXPECT_FALSE(edit("编辑框_数量")->hasSelectedText());
}

// The test platforms' frames (none under Xvfb, two pixels offscreen) leave
// the controls their room, so the outer size is exactly the described one.
TEST_F(MainWindowBuild, TheOuterSizeIsTheDescribedOneAndAResizeIsUndone) {
  EXPECT_EQ(window_->frameGeometry().size(), described_outer_size());
  EXPECT_GE(window_->width(), 802);
  EXPECT_GE(window_->height(), 582);
  const QSize fixed = window_->size();
  // What a drag on the frame's edge asks for; the window takes its size back.
  std::vector<QSize> sizes;
  ResizeRecorder recorder(*window_, sizes);
  window_->resize(900, 700);
  ASSERT_TRUE(QTest::qWaitFor([&] { return std::ranges::count(sizes, QSize(900, 700)) > 0; }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_->size() == fixed; }));
  EXPECT_EQ(window_->frameGeometry().size(), described_outer_size());
}

// A window manager offers maximising only to a window whose largest size is
// above its smallest.
TEST_F(MainWindowBuild, MaximisingLeavesEveryControlInPlace) {
  const QSize fixed = window_->size();
  EXPECT_EQ(window_->minimumSize(), fixed);
  EXPECT_EQ(window_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  window_->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([this] { return window_->isMaximized(); }));
  for (const ControlDescription& row : window_description()) {
    if (row.type == ControlType::window) continue;
    EXPECT_EQ(control(row.name)->geometry(), QRect(row.left, row.top, row.width, row.height))
        << row.name;
  }
  window_->showNormal();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->isMaximized(); }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_->size() == fixed; }));
}

TEST_F(MainWindowBuild, FieldsAreNamedByTheirLabelsAndTheButtonByItsCaption) {
  for (const CatalogueEntry& entry : catalogue()) {
    EXPECT_EQ(edit(entry.name)->accessibleName(), to_qstring(entry.label)) << entry.name;
  }
  EXPECT_EQ(control("按钮_清零")->accessibleName(), QStringLiteral("快速清零(D)"));
  EXPECT_EQ(qobject_cast<QAbstractButton*>(control("按钮_清零"))->text(),
            QStringLiteral("快速清零(&D)"));
}

TEST_F(MainWindowBuild, OnlyTheFieldsAndTheButtonTakeTheFocus) {
  for (const ControlDescription& row : window_description()) {
    if (row.type == ControlType::window) continue;
    const bool takes_focus = row.type == ControlType::field || row.type == ControlType::button;
    EXPECT_EQ(control(row.name)->focusPolicy() != Qt::NoFocus, takes_focus) << row.name;
  }
}

// The characters of `text` that have no glyph in the fonts Qt draws them
// with in `font`: the font it chose and any it falls back to. A missing glyph
// shows as a box.
QString characters_drawn_as_boxes(const QString& text, const QFont& font) {
  QString missing;
  for (const char32_t character : text.toUcs4()) {
    const QString alone = QString::fromUcs4(&character, 1);
    QTextLayout layout(alone, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Glyph 0 is a font's "no such glyph".
    int glyphs = 0;
    bool every_glyph_exists = true;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      for (const quint32 glyph : run.glyphIndexes()) {
        ++glyphs;
        every_glyph_exists = every_glyph_exists && glyph != 0;
      }
    }
    if (glyphs == 0 || !every_glyph_exists) missing += alone;
  }
  return missing;
}

// Whatever CJK font the machine has: every text of the window is drawn with
// a glyph for each of its characters in its control's font, and so are the
// characters of every figure. A machine without any CJK font fails here.
TEST_F(MainWindowBuild, EveryTextIsDrawnWithAGlyphForEachCharacter) {
  EXPECT_EQ(QFontInfo(window_->font()).pixelSize(), 12);
  const QString figure_characters = QStringLiteral("0123456789.-+e");
  for (const ControlDescription& row : window_description()) {
    QWidget* widget = row.type == ControlType::window ? window_.get() : control(row.name);
    ASSERT_NE(widget, nullptr) << row.name;
    QString shown = to_qstring(row.text);
    shown.remove(QLatin1Char('&'));  // the mnemonic's marker is not drawn
    if (row.type == ControlType::field) shown += figure_characters;
    EXPECT_EQ(characters_drawn_as_boxes(shown, widget->font()), QString())
        << row.name << " in " << QFontInfo(widget->font()).family().toStdString();
  }
  // The longest label text of the material columns fits its 85 pixels.
  EXPECT_LE(QFontMetrics(window_->font()).horizontalAdvance(QStringLiteral("亮丽的郁金香")), 85);
}

TEST_F(MainWindowBuild, GroupCaptionsAreRedAndLabelsTakeTheirColours) {
  for (const ControlDescription& row : window_description()) {
    if (row.type != ControlType::group_box && row.type != ControlType::label) continue;
    const QColor expected(row.text_colour.red, row.text_colour.green, row.text_colour.blue);
    EXPECT_EQ(control(row.name)->palette().color(QPalette::WindowText), expected) << row.name;
  }
  EXPECT_EQ(qobject_cast<QGroupBox*>(control("分组框1"))->alignment(), Qt::AlignHCenter);
}

// The labels' face-coloured backgrounds must blend into the group boxes:
// no tint inside the frame, and the red caption on its top edge.
TEST_F(MainWindowBuild, AGroupBoxIsFaceColouredInsideWithItsRedCaptionOnTheTopEdge) {
  QWidget* box = control("分组框1");
  const QImage image = box->grab().toImage();
  const QColor face = window_->palette().color(QPalette::Window);
  EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() / 2)), face);
  bool red_caption = false;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < QFontMetrics(box->font()).height(); ++y) {
      const QColor pixel(image.pixel(x, y));
      red_caption |= pixel.red() > 200 && pixel.green() < 100 && pixel.blue() < 100;
    }
  }
  EXPECT_TRUE(red_caption);
}

TEST_F(MainWindowBuild, ADisabledLabelLooksExactlyLikeAnEnabledOne) {
  for (const std::string_view name : {"标签56", "标签76", "标签84"}) {
    QWidget* label = control(name);
    ASSERT_FALSE(label->isEnabled()) << name;
    const QImage disabled = label->grab().toImage();
    label->setEnabled(true);
    const QImage enabled = label->grab().toImage();
    label->setEnabled(false);
    EXPECT_EQ(disabled, enabled) << name;
  }
}

TEST_F(MainWindowBuild, FieldsShowBlackTextOnWhite) {
  for (const CatalogueEntry& entry : catalogue()) {
    const QPalette palette = edit(entry.name)->palette();
    EXPECT_EQ(palette.color(QPalette::Text), QColor(Qt::black)) << entry.name;
    EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::white)) << entry.name;
  }
}

// Regression: the calculator went before the edit boxes, and the focus that
// left a box while the window was destroyed reached the freed store. The
// box must write nothing then: not the tidied "5", and nothing after it
// (the sanitizer build sees a write into the freed store as well).
TEST_F(MainWindowBuild, DestroyingTheWindowWithATidyPendingReachesNoStore) {
  type(QStringLiteral("05"));
  ASSERT_EQ(writes_of("编辑框_魔法珍珠"), (std::vector<std::string>{"0", "05"}));
  const std::size_t writes_before = writes_.size();
  const QPointer<QLineEdit> box = edit("编辑框_魔法珍珠");
  window_.reset();
  EXPECT_TRUE(box.isNull());
  EXPECT_EQ(writes_.size(), writes_before);
}

}  // namespace

// The damaged descriptions (window_model's description_damage_test.cpp) meet
// the window's build.
void build_from_description(std::span<const ControlDescription> rows) {
  const QtMainWindow window(rows);
}

}  // namespace abacus
