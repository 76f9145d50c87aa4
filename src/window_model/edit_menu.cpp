/*
 * Holds the fixed table of a field's context-menu entries. From it, the code derives the lines a
 * box shows, the box's state as the menu opens, and whether each command can be chosen.
 */
#include "window_model/edit_menu.h"

#include <algorithm>
#include <array>

namespace abacus {

namespace {

constexpr auto kEntries = [] {
  using enum Separator;
  using enum OfferedIn;
  return std::array{
      EditMenuEntry{EditCommand::undo, "撤销(&U)", none, editable_boxes},
      EditMenuEntry{EditCommand::cut, "剪切(&T)", before, editable_boxes},
      EditMenuEntry{EditCommand::copy, "复制(&C)", none, read_only_boxes_too},
      EditMenuEntry{EditCommand::paste, "粘贴(&P)", none, editable_boxes},
      EditMenuEntry{EditCommand::erase, "删除(&D)", none, editable_boxes},
      EditMenuEntry{EditCommand::select_all, "全选(&A)", before, read_only_boxes_too},
      EditMenuEntry{EditCommand::copy_price_list, "复制全表(&B)", before, read_only_boxes_too},
      EditMenuEntry{EditCommand::paste_price_list, "粘贴价格表(&J)", none, read_only_boxes_too},
  };
}();

}  // namespace

std::span<const EditMenuEntry> edit_menu_entries() {
  return kEntries;
}

bool offered(const EditMenuEntry& entry, bool read_only) {
  return entry.offered_in == OfferedIn::read_only_boxes_too || !read_only;
}

std::vector<EditMenuLine> edit_menu_lines(bool read_only) {
  std::vector<EditMenuLine> lines;
  for (const EditMenuEntry& entry : kEntries) {
    if (!offered(entry, read_only)) continue;
    // A separator never opens the menu. A read-only box gets Copy | Select All | Copy Price List,
    // Paste Price List; an editable box gets Undo | Cut, Copy, Paste, Delete | Select All | the
    // two price-list entries.
    if (entry.separator == Separator::before && !lines.empty()) lines.push_back({});
    // The pointer is into the static table, so the returned lines stay valid.
    lines.push_back({&entry});
  }
  return lines;
}

EditMenuContext edit_menu_context(const EditBoxState& box) {
  // The ends may come in either order: anchor 5 and caret 2 give the range 2 to 5, which is a
  // selection.
  const int start = std::min(box.selection_anchor, box.selection_caret);
  const int end = std::max(box.selection_anchor, box.selection_caret);
  return {
      .read_only = box.read_only,
      .can_undo = box.can_undo,
      .has_selection = start != end,
      .whole_text_selected = box.text_length > 0 && start == 0 && end >= box.text_length,
      .text_empty = box.text_length == 0,
      .clipboard_has_text = box.clipboard_has_text,
  };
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
