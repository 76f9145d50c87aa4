#pragma once

#include <windows.h>

namespace abacus {

// The context menu of a field's EDIT control, from the window model's
// entries (in Chinese, with accelerators), in place of the system's own: a
// read-only field offers only copying and selecting, and every command goes
// to the EDIT as its message (WM_UNDO, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR),
// so its paste is the length-limited one; the last two entries copy and
// paste the whole window's price list (price_list_clipboard.h). `where` is the WM_CONTEXTMENU
// position in screen coordinates, or -1 for the keyboard's menu key.
void show_field_menu(HWND edit, bool read_only, LPARAM where);

}  // namespace abacus
