// The price list's two context-menu entries, chosen as the player chooses
// them, with the clipboard the window system gives.
#include <QClipboard>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QToolTip>

#include <string>
#include <vector>

#include "qt_window/price_list_note.h"
#include "shared_steps.h"
#include "window_model/price_list.h"
#include "window_model/price_list_round_trips.h"

namespace abacus {
namespace {

using Texts = std::vector<std::string>;

// Adds helpers that find the paste note among the application's top-level windows and stand in for
// the pointer resting on a control.
class PriceListMenuTest : public SharedStepsTest {
 protected:
  // The shown tooltip-style window with that text, or null.
  static QLabel* shown_note(const QString& note) {
    // Each call scans all top-level widgets afresh; only a visible tooltip-type label whose text
    // matches exactly counts, so a note with other text, or one already hidden, gives null.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* label = qobject_cast<QLabel*>(widget);
      if (label != nullptr && label->windowType() == Qt::ToolTip && label->isVisible() &&
          label->text() == note) {
        return label;
      }
    }
    return nullptr;
  }

  static void wait_for_note(const QString& note) {
    EXPECT_TRUE(QTest::qWaitFor([&note] { return shown_note(note) != nullptr; }))
        << "no note \"" << note.toStdString() << "\" shows";
  }

  // What the window system sends when the pointer rests on a control.
  static void rest_pointer_on(QWidget* control) {
    // The local point (2, 2) and its global mapping keep the event's two positions consistent, as
    // a real hover would send them.
    QHelpEvent rest(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control, &rest);
  }
};

TEST_F(PriceListMenuTest, CopyPutsTheWholeTableOnTheClipboard) {
  type("5");
  choose(Qt::Key_B);
  const QString copied = QApplication::clipboard()->text();
  // Copying must give exactly what price_list_text builds from the fields, with "\n" between rows.
  EXPECT_EQ(copied.toStdString(), price_list_text(fields(), "\n"));
  EXPECT_TRUE(copied.startsWith(QStringLiteral("魔法珍珠\t5\n璀璨玫瑰\t\n")))
      << copied.toStdString();
  // Each row, as the startsWith check shows, ends in a line break, so this count fixes how many
  // rows the copy holds.
  EXPECT_EQ(copied.count(QLatin1Char('\n')), 88);
  // Copying must leave the typed field as it was.
  EXPECT_EQ(text("编辑框_魔法珍珠"), "5");
}

TEST_F(PriceListMenuTest, PasteFillsTheFieldsAndKeepsFocusCaretAndSelection) {
  QTest::mouseClick(edit("编辑框_蜂蜜"), Qt::LeftButton);
  type("123");
  // After "123" the caret is at 3; Shift+Left moves it to 2 and keeps the anchor at 3, which gives
  // the selection "3" and cursor 2 checked below.
  press(Qt::Key_Left, Qt::ShiftModifier);
  QApplication::clipboard()->setText(
      QStringLiteral("今日价格\r\n魔法珍珠：5\r\n\r\n璀璨玫瑰 = 3\r\n"));
  // Cleared so that only the paste's writes are counted; the field must be written once, not once
  // per parsed line.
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
  QWidget* field = edit("编辑框_蜂蜜");
  const QLabel* note = shown_note(QStringLiteral("已填入 2 项\n跳过 1 行：今日价格"));
  ASSERT_NE(note, nullptr);
  // The note's top-left must sit at the field's lower-left corner in global coordinates.
  EXPECT_EQ(note->pos(), field->mapToGlobal(QPoint(0, field->height())))
      << "the note is not at the field's lower left corner";
}

// The window system gives the focus back to the window only after the menu
// has closed, and then the player clicks and types on: the note stays
// through all of it, with no working over it, until its time is up.
TEST_F(PriceListMenuTest, TheNoteOutlastsTheFocusComingBackClicksAndKeys) {
  QApplication::clipboard()->setText(QStringLiteral("魔法珍珠 5\n"));
  choose(Qt::Key_J);
  const QString note = QStringLiteral("已填入 1 项");
  wait_for_note(note);

  // The focus-in the window system sends once the menu has closed is delivered by hand, so that
  // the note must survive it.
  QFocusEvent focus_back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(window_->windowHandle(), &focus_back);
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  EXPECT_NE(shown_note(note), nullptr) << "the note went when the focus came back to the window";
  QTest::mouseClick(edit("编辑框_蜂蜜"), Qt::LeftButton);
  type("7");
  EXPECT_EQ(text("编辑框_蜂蜜"), "7");
  EXPECT_NE(shown_note(note), nullptr) << "the note went at a click and a key";
  rest_pointer_on(edit("编辑框_魔力结晶"));
  // While the note shows, resting the pointer on a field must not open a tooltip over it.
  EXPECT_EQ(QToolTip::text(), "") << "a working opened over the note";
  EXPECT_NE(shown_note(note), nullptr) << "the note went when the pointer rested on a field";

  // Waits up to 20000 ms for the note to go on its own.
  EXPECT_TRUE(QTest::qWaitFor([&note] { return shown_note(note) == nullptr; }, 20000))
      << "the note never went";
  rest_pointer_on(edit("编辑框_魔力结晶"));
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }))
      << "no working once the note has gone";
  // Hidden so that the tooltip does not carry into later tests.
  QToolTip::hideText();
}

// A note may name skipped labels. Its lines show whole, wrapped only where
// one is wider than the screen, and it stays on the screen: above its field
// at the screen's foot, moved left at its right edge.
TEST_F(PriceListMenuTest, ALongNoteShowsWholeOnTheScreen) {
  const QString labels = QStringLiteral("扣百分之一手续费后实际收益、扣百分之三手续费后实际收益");
  // The second text holds 80 labels (40 repeats of two), long enough to need wrapping.
  const QString texts[] = {QStringLiteral("已填入 0 项\n跳过 2 行：") + labels,
                           QStringLiteral("跳过 80 行：") + labels.repeated(40)};
  QWidget* field = edit("编辑框_魔法珍珠");
  const QRect screen = field->screen()->availableGeometry();
  const QPoint corners[] = {field->mapToGlobal(QPoint(0, 0)),
                            screen.bottomRight() - QPoint(30, field->height() + 5)};
  for (const QPoint& corner : corners) {
    // Moves the whole window so that the field's top-left lands on the corner, then waits for the
    // move to take effect.
    window_->move(window_->pos() + corner - field->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->mapToGlobal(QPoint(0, 0)) == corner; }));
    for (const QString& text : texts) {
      show_price_list_note(*field, text);
      const QLabel* note = shown_note(text);
      ASSERT_NE(note, nullptr);
      const QRect room = note->contentsRect();
      const QRect needed = note->fontMetrics().boundingRect(
          QRect(0, 0, room.width(), screen.height()), Qt::TextWordWrap, text);
      // The first 12 characters of the last line name the case in failure messages.
      const std::string line = text.split(QLatin1Char('\n')).back().left(12).toStdString();
      EXPECT_LE(needed.width(), room.width()) << line;
      EXPECT_LE(needed.height(), room.height()) << line;
      EXPECT_TRUE(screen.contains(note->geometry())) << line;
      const bool below = note->y() == corner.y() + field->height();
      // QRect::bottom() is inclusive, so +1 is the first row below the note, which must be the
      // field's top.
      const bool above = note->geometry().bottom() + 1 == corner.y();
      EXPECT_TRUE(below || above) << "the note covers its field";
    }
  }
}

TEST_F(PriceListMenuTest, NoTextOrBrokenTextOrHalfAPairChangesNothingAndSaysSo) {
  type("5");
  auto* broken = new QMimeData;
  // A 0xff byte is not valid UTF-8; the clipboard takes ownership of each QMimeData, so neither is
  // deleted here.
  broken->setData(QStringLiteral("text/plain;charset=utf-8"), QByteArray("魔法珍珠 6\n\xff"));
  auto* unpaired = new QMimeData;
  // A lone high surrogate with no low half.
  unpaired->setText(QStringLiteral("魔法珍珠 6\n") + QChar(0xD800));
  // Null stands for an empty clipboard.
  for (QMimeData* data : {static_cast<QMimeData*>(nullptr), broken, unpaired}) {
    if (data == nullptr) {
      QApplication::clipboard()->clear();
    } else {
      QApplication::clipboard()->setMimeData(data);
    }
    const Texts before = all_texts();
    writes_.clear();
    choose(Qt::Key_J);
    EXPECT_EQ(all_texts(), before);
    // No field may even be written with its current text.
    EXPECT_TRUE(writes_.empty());
    wait_for_note(QStringLiteral("剪贴板中没有价格表"));
  }
}

TEST_F(PriceListMenuTest, AReadOnlyFieldCopiesAndPastesTheTableToo) {
  QTest::mouseClick(edit("编辑框_总售价"), Qt::LeftButton);
  // The first line fills the 售价 field; the second is skipped, and the note reports it.
  QApplication::clipboard()->setText(QStringLiteral("单个出售价格 7\n总售价 100"));
  choose(Qt::Key_J);
  EXPECT_EQ(text("编辑框_售价"), "7");
  // The read-only field keeps focus and shows the value that follows from the pasted price.
  EXPECT_EQ(text("编辑框_总售价"), "7");
  EXPECT_EQ(focused(), control("编辑框_总售价"));
  wait_for_note(QStringLiteral("已填入 1 项\n跳过 1 行：总售价"));
  choose(Qt::Key_B);
  // Copying from the read-only field gives the same full table.
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), price_list_text(fields(), "\n"));
}

class PriceListRoundTripTest : public SharedStepsTest,
                               public ::testing::WithParamInterface<PriceListRoundTrip> {};

// The shared round trips (window_model's price_list_round_trips.h).
TEST_P(PriceListRoundTripTest, CopyQuickClearPasteGivesBackEveryText) {
  // Seeded, so every run replays the same steps.
  const auto state = test_support::random_player_steps(GetParam().seed, GetParam().steps);
  run(price_list_player_steps(state));
  const Texts before = all_texts();
  run(session::menu(EditCommand::copy_price_list));
  run(session::alt("d"));
  // The Alt+D step must change some text, or restoring it would prove nothing.
  ASSERT_NE(all_texts(), before);
  run(session::menu(EditCommand::paste_price_list));
  EXPECT_EQ(all_texts(), before);
}

INSTANTIATE_TEST_SUITE_P(Window, PriceListRoundTripTest, ::testing::ValuesIn(kPriceListRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
