#pragma once

#include <optional>
#include <string>

#include "field_model/field_store.h"

class QWidget;

namespace abacus {

// The window's price list through the system clipboard (window_model's
// price_list.h), for the two entries of every field's context menu.

// Puts all 88 fields on the clipboard as plain text, lines ending in LF.
void copy_price_list(const FieldStore& fields);

// The clipboard's text as UTF-8, or no value when it holds no text or text
// that is not well formed (an unpaired surrogate, bytes that are not UTF-8).
std::optional<std::string> clipboard_price_list();

// Reads the clipboard's price list into the fields and shows what it did in
// the note of price_list_note.h, at `field`. The focus, caret and selection
// stay where they are.
void paste_price_list_from_clipboard(FieldStore& fields, QWidget& field);

}  // namespace abacus
