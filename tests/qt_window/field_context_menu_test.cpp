// The edit boxes' context menu, opened as the player opens it and driven by
// its accelerator keys.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "window_test_support.h"

namespace abacus {
namespace {

using Texts = std::vector<std::string>;

// Adds only a reader of the open menu's entries; opening the menu, typing, pressing keys and
// choosing entries come from FieldMenuTest.
class FieldContextMenuTest : public FieldMenuTest {
 protected:
  // The menu's entries in order, "|" for a separator, "-" before a disabled
  // one.
  static Texts entries(const QMenu& menu) {
    Texts texts;
    for (const QAction* action : menu.actions()) {
      // A separator is an action too, so it takes a place in this list and counts toward the
      // action total that later tests check.
      if (action->isSeparator()) {
        texts.emplace_back("|");
      } else {
        std::string entry = action->text().toStdString();
        // A disabled paste entry reads "-粘贴(&P)", for example; the "&" before each accelerator is
        // kept as the action's text holds it.
        if (!action->isEnabled()) entry.insert(entry.begin(), '-');
        texts.push_back(entry);
      }
    }
    return texts;
  }
};

TEST_F(FieldContextMenuTest, AnEditableBoxOffersEveryEntryInChineseEnabledAsItsStateAllows) {
  // The clipboard and the field are both empty, so every edit entry is disabled and only the two
  // price-list entries stay enabled.
  QApplication::clipboard()->clear();
  QMenu* menu = open_menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(entries(*menu),
            (Texts{"-撤销(&U)", "|", "-剪切(&T)", "-复制(&C)", "-粘贴(&P)", "-删除(&D)", "|",
                   "-全选(&A)", "|", "复制全表(&B)", "粘贴价格表(&J)"}));
  menu->close();

  type("12");
  // Selecting the "2" enables cut, copy and delete. The typing enables undo, the non-empty text
  // enables select-all, and the clipboard's "7" enables paste.
  press(Qt::Key_Left, Qt::ShiftModifier);
  QApplication::clipboard()->setText(QStringLiteral("7"));
  menu = open_menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(entries(*menu), (Texts{"撤销(&U)", "|", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除(&D)",
                                   "|", "全选(&A)", "|", "复制全表(&B)", "粘贴价格表(&J)"}));
  menu->close();
}

// From the keyboard the menu opens at the field's lower left corner, off the
// field, as the system's edit control opens it.
TEST_F(FieldContextMenuTest, ShiftF10AndTheMenuKeyOpenItBelowTheField) {
  QWidget* field = focused();
  // Shift+F10 and the menu key each open the same menu of eleven actions: eight entries and three
  // separators.
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
    press(key, modifiers);
    QMenu* menu = open_popup();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), 11);
    // The menu's top-left corner is the field's bottom-left corner in screen coordinates, wherever
    // the caret is.
    EXPECT_EQ(menu->pos(), field->mapToGlobal(QPoint(0, field->height())));
    menu->close();
  }
  press(Qt::Key_F10);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "F10 alone opens nothing";
}

// The window system's own request for the menu key names the caret, and the
// menu still opens below the field; a click opens it at the pointer.
TEST_F(FieldContextMenuTest, TheWindowSystemsRequestOpensItBelowTheFieldOrAtThePointer) {
  QLineEdit* field = edit("编辑框_魔法珍珠");
  type("12");
  // The keyboard request carries the caret's centre, yet the menu is expected at (0, height), as
  // with Shift+F10. The mouse request opens exactly at the point it names.
  const QPoint caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  const QPoint pointer(field->width() / 2, field->height() / 3);
  for (const auto& [reason, at, opens_at] :
       {std::tuple{QContextMenuEvent::Keyboard, caret, QPoint(0, field->height())},
        std::tuple{QContextMenuEvent::Mouse, pointer, pointer}}) {
    QContextMenuEvent request(reason, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &request);
    QMenu* menu = open_popup();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), field->mapToGlobal(opens_at))
        << (reason == QContextMenuEvent::Keyboard ? "from the keyboard" : "from the mouse");
    menu->close();
  }
}

TEST_F(FieldContextMenuTest, PasteIsCutToTheLimitAndNotifiesOnce) {
  // Ten digits pasted through the P entry keep only their first six. The paste makes one write of
  // the cut text, and the focus stays in the box.
  QApplication::clipboard()->setText(QStringLiteral("1234567890"));
  choose(Qt::Key_P);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "123456");
  EXPECT_EQ(writes_of("编辑框_魔法珍珠"), Texts{"123456"});
  EXPECT_EQ(focused(), control("编辑框_魔法珍珠"));
}

TEST_F(FieldContextMenuTest, SelectAllThenCopyCutAndDelete) {
  type("125");
  choose(Qt::Key_A);
  EXPECT_EQ(edit("编辑框_魔法珍珠")->selectedText(), "125");
  choose(Qt::Key_C);
  EXPECT_EQ(QApplication::clipboard()->text(), "125");

  // Cleared so that the check at the end compares only the writes of the cut and the delete.
  writes_.clear();
  press(Qt::Key_End);
  press(Qt::Key_Left, Qt::ShiftModifier);
  choose(Qt::Key_T);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "12");
  EXPECT_EQ(QApplication::clipboard()->text(), "5");
  press(Qt::Key_Left, Qt::ShiftModifier);
  // Delete removes the selected "2" without touching the clipboard, which still holds the cut "5".
  choose(Qt::Key_D);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "1");
  EXPECT_EQ(QApplication::clipboard()->text(), "5");
  EXPECT_EQ(writes_of("编辑框_魔法珍珠"), (Texts{"12", "1"}));
  // The crystal follows the pearl's last value: 2 × 1 + 2 × 0 = 2.
  EXPECT_EQ(text("编辑框_魔力结晶"), "2");
}

TEST_F(FieldContextMenuTest, UndoRunsTheHandler) {
  type("5");
  // Undo from the menu empties the box with one more write, and the crystal drops to "0" rather
  // than going empty.
  choose(Qt::Key_U);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "");
  EXPECT_EQ(text("编辑框_魔力结晶"), "0");
  EXPECT_EQ(writes_of("编辑框_魔法珍珠"), (Texts{"5", ""}));
}

// The system's edit control has no redo, so neither menu offers one; the
// key finds no entry.
TEST_F(FieldContextMenuTest, NoEntryRedoes) {
  type("5");
  choose(Qt::Key_U);
  QMenu* menu = open_menu();
  ASSERT_NE(menu, nullptr);
  for (const QAction* action : menu->actions()) {
    EXPECT_FALSE(action->text().contains(QStringLiteral("重做"))) << action->text().toStdString();
  }
  // R is no accelerator in this menu. If the menu is still open, Escape closes it, so that later
  // checks run without a popup.
  QTest::keyClick(menu, Qt::Key_R);
  if (QApplication::activePopupWidget() == menu) QTest::keyClick(menu, Qt::Key_Escape);
  // The undone "5" stays gone, because no entry brought it back.
  EXPECT_EQ(text("编辑框_魔法珍珠"), "");
}

TEST_F(FieldContextMenuTest, ADisabledEntryDoesNothing) {
  QApplication::clipboard()->clear();
  type("5");
  writes_.clear();
  QMenu* menu = open_menu();
  ASSERT_NE(menu, nullptr);
  // P and D are accelerators of disabled entries here, so neither closes the menu nor writes
  // anything.
  QTest::keyClick(menu, Qt::Key_P);  // nothing to paste
  QTest::keyClick(menu, Qt::Key_D);  // nothing selected
  EXPECT_EQ(QApplication::activePopupWidget(), menu);
  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_EQ(text("编辑框_魔法珍珠"), "5");
  EXPECT_TRUE(writes_.empty());
}

TEST_F(FieldContextMenuTest, AReadOnlyBoxOffersOnlyCopyingSelectingAndThePriceList) {
  // A price of 3 fills the read-only total with "3", and a click then gives the total the focus.
  focus_at_end("编辑框_售价");
  type("3");
  QTest::mouseClick(edit("编辑框_总售价"), Qt::LeftButton);
  ASSERT_EQ(focused(), control("编辑框_总售价"));
  QApplication::clipboard()->setText(QStringLiteral("7"));
  QMenu* menu = open_menu();
  ASSERT_NE(menu, nullptr);
  // Copy is disabled only because nothing is selected yet. Undo, cut, paste and delete have no
  // entries at all.
  EXPECT_EQ(entries(*menu),
            (Texts{"-复制(&C)", "|", "全选(&A)", "|", "复制全表(&B)", "粘贴价格表(&J)"}));
  menu->close();
  writes_.clear();
  choose(Qt::Key_A);
  // Select-all followed by copy puts the whole total, "3", on the clipboard.
  choose(Qt::Key_C);
  EXPECT_EQ(QApplication::clipboard()->text(), "3");
  // No paste entry to reach; the key finds nothing.
  menu = open_menu();
  ASSERT_NE(menu, nullptr);
  QTest::keyClick(menu, Qt::Key_P);
  // As in NoEntryRedoes, the menu is closed if the key left it open.
  if (QApplication::activePopupWidget() == menu) QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_EQ(text("编辑框_总售价"), "3");
  // Neither the copying nor the refused paste wrote to any field.
  EXPECT_TRUE(writes_.empty());
}

}  // namespace
}  // namespace abacus
