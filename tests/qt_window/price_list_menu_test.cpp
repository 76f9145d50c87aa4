// The price list's two context-menu entries, chosen as the player chooses
// them, with the clipboard the window system gives.
#include <QClipboard>
#include <QMimeData>
#include <QToolTip>

#include <string>
#include <vector>

#include "window_model/price_list.h"
#include "window_model/price_list_states.h"
#include "window_test_support.h"

namespace abacus {
namespace {

using Texts = std::vector<std::string>;

class PriceListMenuTest : public FieldMenuTest {
 protected:
  Texts all_texts() {
    Texts texts;
    for (FieldIndex field = 0; field < fields().size(); ++field) {
      texts.push_back(fields().read(field));
    }
    return texts;
  }

  // The player empties the field, types the text and leaves by a click on
  // another field; or presses Alt+D.
  void play(const std::vector<testing::PlayerStep>& steps) {
    for (const testing::PlayerStep& step : steps) {
      if (step.field.empty()) {
        press(Qt::Key_D, Qt::AltModifier);
        continue;
      }
      QTest::mouseClick(edit(step.field), Qt::LeftButton);
      press(Qt::Key_A, Qt::ControlModifier);
      press(Qt::Key_Backspace);
      type(QString::fromStdString(step.text));
    }
    QTest::mouseClick(edit("编辑框_魔法珍珠"), Qt::LeftButton);
  }

  static void wait_for_note(const QString& note) {
    EXPECT_TRUE(QTest::qWaitFor([&note] {
      return QToolTip::isVisible() && QToolTip::text() == note;
    })) << "the note shows \""
        << QToolTip::text().toStdString() << "\"";
  }
};

TEST_F(PriceListMenuTest, CopyPutsTheWholeTableOnTheClipboard) {
  type("5");
  choose(Qt::Key_B);
  const QString copied = QApplication::clipboard()->text();
  EXPECT_EQ(copied.toStdString(), price_list_text(fields(), "\n"));
  EXPECT_TRUE(copied.startsWith(QStringLiteral("魔法珍珠\t5\n璀璨玫瑰\t\n")))
      << copied.toStdString();
  EXPECT_EQ(copied.count(QLatin1Char('\n')), 88);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "5");
}

TEST_F(PriceListMenuTest, PasteFillsTheFieldsAndKeepsFocusCaretAndSelection) {
  QTest::mouseClick(edit("编辑框_蜂蜜"), Qt::LeftButton);
  type("123");
  press(Qt::Key_Left, Qt::ShiftModifier);
  QApplication::clipboard()->setText(
      QStringLiteral("今日价格\r\n魔法珍珠：5\r\n\r\n璀璨玫瑰 = 3\r\n"));
  writes_.clear();
  choose(Qt::Key_J);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "5");
  EXPECT_EQ(text("编辑框_璀璨玫瑰"), "3");
  EXPECT_EQ(text("编辑框_魔力结晶"), "16");
  EXPECT_EQ(writes_of("编辑框_魔法珍珠"), Texts{"5"});
  EXPECT_EQ(focused(), control("编辑框_蜂蜜"));
  EXPECT_EQ(edit("编辑框_蜂蜜")->selectedText(), "3");
  EXPECT_EQ(edit("编辑框_蜂蜜")->cursorPosition(), 2);
  wait_for_note(QStringLiteral("已填入 2 项\n跳过 1 行：今日价格"));
}

TEST_F(PriceListMenuTest, NoTextOrBrokenTextChangesNothingAndSaysSo) {
  type("5");
  auto* broken = new QMimeData;
  broken->setData(QStringLiteral("text/plain;charset=utf-8"), QByteArray("魔法珍珠 6\n\xff"));
  for (QMimeData* data : {static_cast<QMimeData*>(nullptr), broken}) {
    if (data == nullptr) {
      QApplication::clipboard()->clear();
    } else {
      QApplication::clipboard()->setMimeData(data);
    }
    const Texts before = all_texts();
    writes_.clear();
    choose(Qt::Key_J);
    EXPECT_EQ(all_texts(), before);
    EXPECT_TRUE(writes_.empty());
    wait_for_note(QStringLiteral("剪贴板中没有价格表"));
  }
}

TEST_F(PriceListMenuTest, AReadOnlyFieldCopiesAndPastesTheTableToo) {
  QTest::mouseClick(edit("编辑框_总售价"), Qt::LeftButton);
  QApplication::clipboard()->setText(QStringLiteral("单个出售价格 7\n总售价 100"));
  choose(Qt::Key_J);
  EXPECT_EQ(text("编辑框_售价"), "7");
  EXPECT_EQ(text("编辑框_总售价"), "7");
  EXPECT_EQ(focused(), control("编辑框_总售价"));
  wait_for_note(QStringLiteral("已填入 1 项\n跳过 1 行：总售价"));
  choose(Qt::Key_B);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), price_list_text(fields(), "\n"));
}

TEST_F(PriceListMenuTest, CopyQuickClearPasteGivesBackEveryText) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    play(testing::random_player_steps(seed, 12));
    const Texts before = all_texts();
    choose(Qt::Key_B);
    press(Qt::Key_D, Qt::AltModifier);
    ASSERT_NE(all_texts(), before);
    choose(Qt::Key_J);
    EXPECT_EQ(all_texts(), before) << "seed " << seed;
  }
}

}  // namespace
}  // namespace abacus
