#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "field_model/field_store.h"
#include "win32_window/price_list_note.h"

namespace abacus {

// The window's price list through the system clipboard (window_model's
// price_list.h), for the two entries of every field's context menu.

// Puts all 88 fields on the clipboard as Unicode text, lines ending in CRLF.
void copy_price_list(HWND owner, const FieldStore& fields);

// The clipboard's Unicode text as UTF-8, or no value when it holds no text
// or text that is not well formed (an unpaired surrogate).
std::optional<std::string> clipboard_price_list(HWND owner);

// Reads the clipboard's price list into the fields and shows what it did in
// `note`, when there is one, below `field`. The focus, caret and selection
// stay where they are.
void paste_price_list_from_clipboard(FieldStore& fields, PriceListNote* note, HWND field);

}  // namespace abacus
