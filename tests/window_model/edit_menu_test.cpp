/*
 * Tests the edit menu model without any toolkit. It checks the lines offered to an editable box
 * and to a read-only box, which commands `enabled` allows in a given EditMenuContext, and how
 * edit_menu_context reads an EditBoxState. The middle test is parameterized: each case lists the
 * commands expected to be enabled, in the order edit_menu_entries yields them. The last test walks
 * a table of box states and compares every field of the resulting context.
 */
#include "window_model/edit_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// A namespace of its own keeps the commands' short names to this file, which
// a unity build compiles with others.
namespace abacus::edit_menu_test {
namespace {

using enum EditCommand;

// The menu as it opens, a separator written "|".
std::vector<std::string> offered_texts(bool read_only) {
  // Separator lines show as "|" and every other line as its entry's text, so a single vector
  // compares the whole layout.
  std::vector<std::string> texts;
  for (const EditMenuLine& line : edit_menu_lines(read_only)) {
    texts.emplace_back(line.is_separator() ? "|" : line.entry->text);
  }
  return texts;
}

TEST(EditMenu, OffersTheChineseEntriesWithAcceleratorsInTheUsualOrder) {
  EXPECT_EQ(
      offered_texts(false),
      (std::vector<std::string>{"撤销(&U)", "|", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除(&D)",
                                "|", "全选(&A)", "|", "复制全表(&B)", "粘贴价格表(&J)"}));
}

TEST(EditMenu, AReadOnlyBoxOffersOnlyCopyingSelectingAndThePriceList) {
  EXPECT_EQ(offered_texts(true), (std::vector<std::string>{"复制(&C)", "|", "全选(&A)", "|",
                                                           "复制全表(&B)", "粘贴价格表(&J)"}));
}

struct EnabledCase {
  const char* name;
  EditMenuContext box;
  std::vector<EditCommand> enabled;
};

// In "all_selected", select_all drops out because the whole text is already selected, and paste is
// absent because the clipboard has no text. "read_only_changes_nothing" sets every flag, yet undo,
// cut, paste and erase stay off. The price-list commands appear in every case.
const EnabledCase kEnabledCases[] = {
    {"empty_box_and_clipboard", {}, {copy_price_list, paste_price_list}},
    {"caret_in_text_with_an_undo_step",
     {.can_undo = true, .text_empty = false},
     {undo, select_all, copy_price_list, paste_price_list}},
    {"part_selected_and_text_to_paste",
     {.has_selection = true, .text_empty = false, .clipboard_has_text = true},
     {cut, copy, paste, erase, select_all, copy_price_list, paste_price_list}},
    {"all_selected",
     {.has_selection = true, .whole_text_selected = true, .text_empty = false},
     {cut, copy, erase, copy_price_list, paste_price_list}},
    {"read_only_changes_nothing",
     {.read_only = true,
      .can_undo = true,
      .has_selection = true,
      .text_empty = false,
      .clipboard_has_text = true},
     {copy, select_all, copy_price_list, paste_price_list}},
};

class EditMenuEnabled : public ::testing::TestWithParam<EnabledCase> {};

TEST_P(EditMenuEnabled, AsTheSystemMenuDecides) {
  const EnabledCase& c = GetParam();
  // found is built in edit_menu_entries order, so the comparison checks order as well as
  // membership.
  std::vector<EditCommand> found;
  for (const EditMenuEntry& entry : edit_menu_entries()) {
    if (enabled(entry.command, c.box)) found.push_back(entry.command);
  }
  EXPECT_EQ(found, c.enabled);
}

// Each test takes its name from the case's name, which keeps to letters, digits and underscores as
// gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, EditMenuEnabled, ::testing::ValuesIn(kEnabledCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A box's own report read into the context: the selection may run either
// way, and a box with no text has nothing selected whole.
TEST(EditMenu, TheBoxsStateReadsTheSameUnderEveryToolkit) {
  // "selected_backwards", with anchor 3 and caret 1, counts as a selection.
  // "all_selected_backwards", from 4 to 0 in a text of 4, counts as whole even though it runs
  // right to left. Every row with text sets text_empty to false, while the empty box keeps the
  // defaults.
  const struct {
    std::string_view name;
    EditBoxState state;
    EditMenuContext expected;
  } readings[] = {
      {"caret_only",
       {.selection_anchor = 2, .selection_caret = 2, .text_length = 4},
       {.text_empty = false}},
      {"selected_backwards",
       {.selection_anchor = 3, .selection_caret = 1, .text_length = 4},
       {.has_selection = true, .text_empty = false}},
      {"all_selected_backwards",
       {.selection_anchor = 4, .selection_caret = 0, .text_length = 4},
       {.has_selection = true, .whole_text_selected = true, .text_empty = false}},
      {"empty", {}, {}},
      {"read_only_with_undo_and_clipboard",
       {.read_only = true, .can_undo = true, .text_length = 1, .clipboard_has_text = true},
       {.read_only = true, .can_undo = true, .text_empty = false, .clipboard_has_text = true}},
  };
  // Compares the fields one by one, tagging each failure with the reading's name.
  for (const auto& reading : readings) {
    const EditMenuContext found = edit_menu_context(reading.state);
    const EditMenuContext& expected = reading.expected;
    EXPECT_EQ(found.read_only, expected.read_only) << reading.name;
    EXPECT_EQ(found.can_undo, expected.can_undo) << reading.name;
    EXPECT_EQ(found.has_selection, expected.has_selection) << reading.name;
    EXPECT_EQ(found.whole_text_selected, expected.whole_text_selected) << reading.name;
    EXPECT_EQ(found.text_empty, expected.text_empty) << reading.name;
    EXPECT_EQ(found.clipboard_has_text, expected.clipboard_has_text) << reading.name;
  }
}

}  // namespace
}  // namespace abacus::edit_menu_test
