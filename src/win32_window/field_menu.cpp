/*
 * Builds and runs a field's right-click menu. Its lines, their wording and whether each is enabled
 * come from the window model's edit menu, based on a snapshot of the field's selection, undo state
 * and clipboard. The chosen command is sent to the EDIT as an ordinary message. A paste therefore
 * goes through the field's own filter, and an undo is gathered into one change, just as when
 * typed. The price-list commands go to the field store instead.
 */
#include "win32_window/field_menu.h"

#include "win32_window/field_control.h"
#include "win32_window/price_list_clipboard.h"
#include "win32_window/wide_text.h"
#include "window_model/edit_menu.h"

namespace abacus {

namespace {

// TrackPopupMenu returns 0 when the menu is dismissed, so each command's id is shifted up by one
// and no command gets 0.
UINT command_id(EditCommand command) {
  return static_cast<UINT>(command) + 1;
}

// This is read after the focus moves to the field, so the snapshot is taken as the menu will act
// on it.
EditMenuContext context_of(HWND edit, bool read_only) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return edit_menu_context({.read_only = read_only,
                            .can_undo = SendMessageW(edit, EM_CANUNDO, 0, 0) != 0,
                            .selection_anchor = static_cast<int>(start),
                            .selection_caret = static_cast<int>(end),
                            .text_length = GetWindowTextLengthW(edit),
                            .clipboard_has_text = IsClipboardFormatAvailable(CF_UNICODETEXT) != 0});
}

// These are sent rather than done here, so that the field's procedure handles them as it handles
// keys.
void run(HWND edit, EditCommand command) {
  switch (command) {
    case EditCommand::undo:
      SendMessageW(edit, WM_UNDO, 0, 0);
      break;
    case EditCommand::cut:
      SendMessageW(edit, WM_CUT, 0, 0);
      break;
    case EditCommand::copy:
      SendMessageW(edit, WM_COPY, 0, 0);
      break;
    case EditCommand::paste:
      SendMessageW(edit, WM_PASTE, 0, 0);
      break;
    case EditCommand::erase:
      SendMessageW(edit, WM_CLEAR, 0, 0);
      break;
    case EditCommand::select_all:
      SendMessageW(edit, EM_SETSEL, 0, -1);
      break;
    case EditCommand::copy_price_list:
      // Without a bound store, such as before binding or after the end, the price-list commands do
      // nothing.
      if (const FieldControl* field = field_of(edit);
          field != nullptr && field->fields != nullptr) {
        copy_price_list(edit, *field->fields);
      }
      break;
    case EditCommand::paste_price_list:
      if (const FieldControl* field = field_of(edit);
          field != nullptr && field->fields != nullptr) {
        // The paste is reported against the focused window, falling back to this field.
        HWND focused = GetFocus();
        paste_price_list_from_clipboard(*field->fields, field->price_list_note,
                                        focused != nullptr ? focused : edit);
      }
      break;
  }
}

}  // namespace

void show_field_menu(HWND edit, bool read_only, LPARAM where) {
  if (GetFocus() != edit) SetFocus(edit);
  const EditMenuContext box = context_of(edit, read_only);
  HMENU menu = CreatePopupMenu();
  if (menu == nullptr) return;
  for (const EditMenuLine& line : edit_menu_lines(read_only)) {
    if (line.is_separator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const EditMenuEntry& entry = *line.entry;
    AppendMenuW(menu, MF_STRING | (enabled(entry.command, box) ? MF_ENABLED : MF_GRAYED),
                command_id(entry.command), to_wide(entry.text).c_str());
  }
  // Screen coordinates are packed into the LPARAM, and the short casts keep negative positions on
  // monitors left of or above the primary one.
  POINT point{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
  if (where == -1) {
    // From the keyboard: at the field's lower left corner.
    RECT area;
    GetWindowRect(edit, &area);
    point = {area.left, area.bottom};
  }
  // The window owns the menu, so that it hears the menu open and close
  // (WM_ENTERMENULOOP) as it does for its own.
  const auto chosen =
      static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0,
                                       GetAncestor(edit, GA_ROOT), nullptr));
  // The menu is destroyed before the command runs, so it is freed whatever the command does.
  DestroyMenu(menu);
  // 0: the menu was dismissed; otherwise the id that command_id gave.
  if (chosen != 0) run(edit, static_cast<EditCommand>(chosen - 1));
}

}  // namespace abacus
