/*
 * Checks keyboard movement and the quick clear in the shown window. The expected Tab chain is
 * built from the tab positions in the window description, not read from the widgets, so the built
 * window must match its description. Other tests check that Tab keeps a field's caret and
 * selection, that Alt alone with D clears, and that Space presses the button while Enter does not.
 */
#include <QPushButton>

#include <map>
#include <string>
#include <vector>

#include "window_model/window_description.h"
#include "window_test_support.h"

namespace abacus {
namespace {

using Texts = std::vector<std::string>;

// Maps each tab position to its control's name; the ordered map lets the tests look up each stop
// by its number.
std::map<int, std::string_view> tab_order() {
  std::map<int, std::string_view> order;
  for (const ControlDescription& row : window_description()) {
    // Rows at position 0 or below are left out of the chain. A duplicated position keeps its first
    // row, because emplace does not replace an existing key.
    if (row.tab_position > 0) order.emplace(row.tab_position, row.name);
  }
  return order;
}

using KeyboardNavigation = ShownWindowTest;

// Walks the whole chain: 19 -> 20 (the lowest field of 分组框3), 29 -> 30
// (into 分组框4), 88 -> 89 (the button) and 89 -> 1 among the rest.
TEST_F(KeyboardNavigation, TabVisitsTheFieldsAndTheButtonInOrderAndWraps) {
  const auto order = tab_order();
  ASSERT_EQ(focused(), control(order.at(1)));
  for (int position = 2; position <= 90; ++position) {
    press(Qt::Key_Tab);
    // Presses 2 to 89 step forward one stop each; the 89th press, at loop position 90, wraps back
    // to position 1.
    const int expected = position == 90 ? 1 : position;
    ASSERT_EQ(focused(), control(order.at(expected))) << "Tab should reach " << expected;
  }
}

TEST_F(KeyboardNavigation, ShiftTabWalksTheChainBackwardsAndWraps) {
  const auto order = tab_order();
  // The first Shift+Tab from position 1 wraps to 89, and each later press steps down one.
  for (int position = 89; position >= 1; --position) {
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), control(order.at(position))) << "Shift+Tab should reach " << position;
  }
}

TEST_F(KeyboardNavigation, TabbingIntoAFieldKeepsItsCaretAndSelection) {
  type("12345");
  // A negative length selects backwards from 4, leaving the anchor at 4 and the caret at 2.
  edit("编辑框_魔法珍珠")->setSelection(4, -2);  // "34", caret before the 3
  press(Qt::Key_Tab);
  press(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(focused(), control("编辑框_魔法珍珠"));
  EXPECT_EQ(edit("编辑框_魔法珍珠")->selectedText(), "34");
  EXPECT_EQ(edit("编辑框_魔法珍珠")->cursorPosition(), 2);

  // A field that the program filled and the player never visited: caret at
  // the start, nothing selected.
  ASSERT_EQ(text("编辑框_魔力结晶"), "24690");
  edit("编辑框_上级元素结晶")->setFocus(Qt::OtherFocusReason);
  // Reached by Shift+Tab from the next field, the crystal shows caret 0, not a position left by
  // the program's writes.
  press(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(focused(), control("编辑框_魔力结晶"));
  EXPECT_FALSE(edit("编辑框_魔力结晶")->hasSelectedText());
  EXPECT_EQ(edit("编辑框_魔力结晶")->cursorPosition(), 0);
}

TEST_F(KeyboardNavigation, AltDClearsAtOnceWithoutTidyingTheFocusedField) {
  type("05");
  writes_.clear();
  press(Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(focused(), control("编辑框_魔法珍珠"));
  ASSERT_FALSE(writes_.empty());
  // The clear's first write comes first: the field was not tidied to "5".
  EXPECT_EQ(writes_.front(), (Write{"编辑框_售价", ""}));
  // The pearl's only write is the clear's "", so its "05" was never written back as "5".
  EXPECT_TRUE(writes_of("编辑框_魔法珍珠") == Texts{""});
  EXPECT_EQ(text("编辑框_魔力结晶"), "0");
}

TEST_F(KeyboardNavigation, AltWithShiftOrCtrlAndDIsNoQuickClear) {
  type("5");
  writes_.clear();
  // Only Alt with no other modifier makes D the quick clear.
  press(Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier);
  press(Qt::Key_D, Qt::AltModifier | Qt::ControlModifier);
  EXPECT_TRUE(writes_.empty());
  EXPECT_EQ(text("编辑框_魔法珍珠"), "5");
}

TEST_F(KeyboardNavigation, SpacePressesTheButtonAndEnterDoesNot) {
  control("按钮_清零")->setFocus(Qt::OtherFocusReason);
  press(Qt::Key_Return);
  press(Qt::Key_Enter);
  EXPECT_TRUE(writes_.empty());
  press(Qt::Key_Space);
  EXPECT_FALSE(writes_.empty());
  // The clear empties the quantity, which started at "1".
  EXPECT_EQ(text("编辑框_数量"), "");
}

TEST_F(KeyboardNavigation, TheQuickClearLeavesZerosWhereTheRipplesWroteThem) {
  type("5");
  focus_at_end("编辑框_营养蘑菇");
  type("3");
  focus_at_end("编辑框_售价");
  type("40");
  // Clicking the button clears, as Alt+D does.
  QTest::mouseClick(control("按钮_清零"), Qt::LeftButton);
  // The products and profits that the earlier typing filled show "0" after the clear.
  for (const std::string_view zero :
       {"编辑框_魔力结晶", "编辑框_上级元素结晶", "编辑框_下级生命", "编辑框_中级生命",
        "编辑框_总售价", "编辑框_1实际收益", "编辑框_3实际收益", "编辑框_5实际收益"}) {
    EXPECT_EQ(text(zero), "0") << zero;
  }
  // These fields go empty, whether or not they were typed into.
  for (const std::string_view empty :
       {"编辑框_魔法珍珠", "编辑框_营养蘑菇", "编辑框_上级生命", "编辑框_特级生命", "编辑框_数量",
        "编辑框_售价", "编辑框_单个成本"}) {
    EXPECT_EQ(text(empty), "") << empty;
  }
}

}  // namespace
}  // namespace abacus
