// The window at the scale that QT_SCALE_FACTOR sets (100 %, 150 % and 200 %
// in the tests): the same proportions, every text whole in its rectangle
// and drawn by the font that Qt chose, and a picture for a person to look
// at, saved as artifacts/main-window-scale-<percent>.png.
#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QRawFont>

#include <cmath>
#include <string>

#include "cost_model/catalogue.h"
#include "qt_window/field_edit.h"
#include "window_model/window_description.h"
#include "window_test_support.h"

namespace abacus {
namespace {

class WindowScale : public ShownWindowTest {
 protected:
  static double expected_scale() {
    bool given = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    return given ? scale : 1.0;
  }

  // The text that a control draws, without the mnemonic's marker.
  static QString drawn_text(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) return box->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
      return QString(button->text()).remove(u'&');
    }
    return {};
  }
};

TEST_F(WindowScale, TheWindowKeepsItsProportions) {
  const double scale = expected_scale();
  EXPECT_DOUBLE_EQ(window_->devicePixelRatio(), scale);
  EXPECT_EQ(window_->frameGeometry().size(), described_outer_size());
  for (const ControlDescription& row : window_description()) {
    if (row.type == ControlType::window) continue;
    EXPECT_EQ(control(row.name)->geometry(), QRect(row.left, row.top, row.width, row.height))
        << row.name;
  }
  const QPixmap picture = window_->grab();
  EXPECT_EQ(picture.width(), static_cast<int>(std::lround(window_->width() * scale)));
  EXPECT_EQ(picture.height(), static_cast<int>(std::lround(window_->height() * scale)));
}

TEST_F(WindowScale, EveryLabelAndCaptionFitsItsRectangle) {
  for (const ControlDescription& row : window_description()) {
    if (row.type == ControlType::window || row.type == ControlType::field) continue;
    const QWidget* widget = control(row.name);
    const QFontMetrics metrics(widget->font());
    const QString text = drawn_text(*widget);
    int room = widget->width();
    // The group frame leaves two pixels each side of its caption; a push
    // button its bevel and margin.
    if (row.type == ControlType::group_box) room -= 4;
    if (row.type == ControlType::button) room -= 8;
    EXPECT_LE(metrics.horizontalAdvance(text), room) << row.name << " " << row.text;
    EXPECT_LE(metrics.height(), widget->height()) << row.name;
  }
  for (const CatalogueEntry& entry : catalogue()) {
    const auto* field = qobject_cast<const FieldEdit*>(control(entry.name));
    ASSERT_NE(field, nullptr);
    EXPECT_LE(field->fontMetrics().horizontalAdvance(QStringLiteral("999999")),
              field->text_area().width())
        << entry.name;
    EXPECT_LE(field->fontMetrics().height(), field->height()) << entry.name;
  }
}

// The font that Qt resolved for each control must itself hold every
// character the control shows, or some would be drawn as boxes or borrowed
// from a face of another size.
TEST_F(WindowScale, EveryCharacterIsInTheFontUsed) {
  for (const ControlDescription& row : window_description()) {
    const QWidget* widget = control(row.name);
    const QString text = row.type == ControlType::window ? QString()
                         : row.type == ControlType::field
                             ? qobject_cast<const QLineEdit*>(widget)->text()
                             : drawn_text(*widget);
    const QRawFont font = QRawFont::fromFont(widget->font());
    ASSERT_TRUE(font.isValid()) << row.name;
    for (const char32_t character : text.toUcs4()) {
      EXPECT_TRUE(font.supportsCharacter(character))
          << row.name << " shows U+" << std::hex << static_cast<unsigned>(character) << ", which "
          << font.familyName().toStdString() << " lacks";
    }
  }
  // Digits, the signs and the ellipsis of a cut figure.
  const QRawFont figures = QRawFont::fromFont(control("编辑框_魔法珍珠")->font());
  for (const char32_t character : QStringLiteral("0123456789.-+e\u2026").toUcs4()) {
    EXPECT_TRUE(figures.supportsCharacter(character)) << static_cast<unsigned>(character);
  }
}

TEST_F(WindowScale, SavesThePictureOfTheWindow) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    GTEST_SKIP() << "pictures are taken on a real X server";
  }
  type("999999");
  focus_at_end("编辑框_璀璨玫瑰");
  type("999999");
  focus_at_end("编辑框_售价");
  type("2147483647");
  focus_at_end("编辑框_单个成本");
  type("99999");
  focus_at_end("编辑框_营养蘑菇");
  type("12.5");

  const QString directory = QStringLiteral(ABACUS_ARTIFACTS_DIR);
  ASSERT_TRUE(QDir().mkpath(directory));
  const QString path =
      directory +
      QStringLiteral("/main-window-scale-%1.png").arg(std::lround(expected_scale() * 100));
  ASSERT_TRUE(window_->grab().save(path)) << path.toStdString();
}

}  // namespace
}  // namespace abacus
