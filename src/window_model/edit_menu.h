#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace abacus {

// The context menu of a field's edit box, the same under every toolkit: its
// entries in order, each with its text ("&" marks the accelerator), and when
// each is offered and enabled.

enum class EditCommand {
  undo,
  cut,
  copy,
  paste,
  erase,
  select_all,
  // The whole window, not the box: see price_list.h.
  copy_price_list,
  paste_price_list,
};

// Whether a separator stands before an entry.
enum class Separator { none, before };

// Which boxes offer an entry.
enum class OfferedIn { editable_boxes, read_only_boxes_too };

struct EditMenuEntry {
  EditCommand command;
  std::string_view text;
  Separator separator;
  OfferedIn offered_in;
};

// 撤销 | 剪切 复制 粘贴 删除 | 全选 | 复制全表 粘贴价格表
// No redo: the system's edit control has none, and an entry that can never
// be chosen only clutters the menu.
std::span<const EditMenuEntry> edit_menu_entries();

// One line of the menu as it opens: an entry, or a separator.
struct EditMenuLine {
  const EditMenuEntry* entry = nullptr;  // null for a separator
  bool is_separator() const { return entry == nullptr; }
};

// The menu of a box, read-only or not, line by line: the entries it offers,
// with a separator before each that asks for one, unless nothing stands
// above it. A toolkit adds the lines in this order and nothing else.
std::vector<EditMenuLine> edit_menu_lines(bool read_only);

// What the box is like when its menu opens.
struct EditMenuContext {
  bool read_only = false;
  bool can_undo = false;
  bool has_selection = false;
  bool whole_text_selected = false;
  bool text_empty = true;
  bool clipboard_has_text = false;
};

// What an edit box says of itself as its menu opens: the selection as the
// two ends of a range of UTF-16 units (equal when nothing is selected, in
// either order) and the text's length in the same units.
struct EditBoxState {
  bool read_only = false;
  bool can_undo = false;
  int selection_anchor = 0;
  int selection_caret = 0;
  int text_length = 0;
  bool clipboard_has_text = false;
};

// The box's context, read the same way under every toolkit.
EditMenuContext edit_menu_context(const EditBoxState& box);

// Whether the entry is in the menu at all: a read-only box offers only
// copying, selecting and the price list's entries.
bool offered(const EditMenuEntry& entry, bool read_only);

// Whether an offered entry can be chosen now, as the system's own menu
// decides it: undo when there is a step, cut, copy and delete with
// a selection, paste with text on the clipboard, select all while not all
// of a non-empty text is selected. A read-only box changes nothing. The
// price list's entries are always enabled: pasting one without text on the
// clipboard says so.
bool enabled(EditCommand command, const EditMenuContext& box);

}  // namespace abacus
