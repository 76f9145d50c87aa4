#include "window_model/edit_menu.h"

#include <array>

namespace abacus {

namespace {

constexpr std::array kEntries = {
    EditMenuEntry{EditCommand::undo, "撤销(&U)", false, false},
    EditMenuEntry{EditCommand::cut, "剪切(&T)", true, false},
    EditMenuEntry{EditCommand::copy, "复制(&C)", false, true},
    EditMenuEntry{EditCommand::paste, "粘贴(&P)", false, false},
    EditMenuEntry{EditCommand::erase, "删除(&D)", false, false},
    EditMenuEntry{EditCommand::select_all, "全选(&A)", true, true},
    EditMenuEntry{EditCommand::copy_price_list, "复制全表(&B)", true, true},
    EditMenuEntry{EditCommand::paste_price_list, "粘贴价格表(&J)", false, true},
};

}  // namespace

std::span<const EditMenuEntry> edit_menu_entries() {
  return kEntries;
}

bool offered(const EditMenuEntry& entry, bool read_only) {
  return entry.read_only_too || !read_only;
}

std::vector<EditMenuLine> edit_menu_lines(bool read_only) {
  std::vector<EditMenuLine> lines;
  for (const EditMenuEntry& entry : kEntries) {
    if (!offered(entry, read_only)) continue;
    if (entry.after_separator && !lines.empty()) lines.push_back({});
    lines.push_back({&entry});
  }
  return lines;
}

bool enabled(EditCommand command, const EditMenuContext& box) {
  const bool changes_text = !box.read_only;
  switch (command) {
    case EditCommand::undo:
      return changes_text && box.can_undo;
    case EditCommand::cut:
    case EditCommand::erase:
      return changes_text && box.has_selection;
    case EditCommand::copy:
      return box.has_selection;
    case EditCommand::paste:
      return changes_text && box.clipboard_has_text;
    case EditCommand::select_all:
      return !box.text_empty && !box.whole_text_selected;
    case EditCommand::copy_price_list:
    case EditCommand::paste_price_list:
      return true;
  }
  return false;
}

}  // namespace abacus
