/*
 * Moves the window's price list between the fields and the system clipboard. Copying renders the
 * fields as CRLF-ended text in a global memory block handed to the clipboard. Pasting reads the
 * clipboard's text as strict UTF-8, lets the window model fill the fields and word the result, and
 * shows that wording in the note.
 */
#include "win32_window/price_list_clipboard.h"

#include <algorithm>

#include "field_model/unicode_text.h"
#include "win32_window/clipboard_text.h"
#include "win32_window/wide_text.h"
#include "window_model/price_list.h"

namespace abacus {

void copy_price_list(HWND owner, const FieldStore& fields) {
  const std::wstring text = to_wide(price_list_text(fields, "\r\n"));
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  // The block has room for the text and its terminating null, which CF_UNICODETEXT data must end
  // with.
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
      memory != nullptr) {
    if (auto* buffer = static_cast<wchar_t*>(GlobalLock(memory)); buffer != nullptr) {
      std::copy(text.c_str(), text.c_str() + text.size() + 1, buffer);
      GlobalUnlock(memory);
      // Once SetClipboardData succeeds the clipboard owns the block, so it is freed here only when
      // the call fails.
      if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

std::optional<std::string> clipboard_price_list(HWND owner) {
  const std::optional<std::wstring> text = clipboard_text(owner);
  if (!text) return std::nullopt;
  // wchar_t is UTF-16 on Windows.
  return strict_utf8_of(
      std::u16string_view(reinterpret_cast<const char16_t*>(text->data()), text->size()));
}

void paste_price_list_from_clipboard(FieldStore& fields, PriceListNote* note, HWND field) {
  const std::optional<std::string> clipboard = clipboard_price_list(field);
  const std::string said = paste_note(paste_price_list(fields, clipboard));
  if (note != nullptr) note->show(field, said);
}

}  // namespace abacus
