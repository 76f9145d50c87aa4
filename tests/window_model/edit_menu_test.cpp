#include "window_model/edit_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace abacus {
namespace {

using enum EditCommand;

// The menu as it opens, a separator written "|".
std::vector<std::string> offered_texts(bool read_only) {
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
  std::vector<EditCommand> found;
  for (const EditMenuEntry& entry : edit_menu_entries()) {
    if (enabled(entry.command, c.box)) found.push_back(entry.command);
  }
  EXPECT_EQ(found, c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditMenuEnabled, ::testing::ValuesIn(kEnabledCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
