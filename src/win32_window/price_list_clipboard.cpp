#include "win32_window/price_list_clipboard.h"

#include <algorithm>

#include "win32_window/clipboard_text.h"
#include "win32_window/wide_text.h"
#include "window_model/price_list.h"

namespace abacus {

namespace {

// The UTF-8 form of a UTF-16 text, or no value for an unpaired surrogate.
std::optional<std::string> strict_utf8(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), size, nullptr,
                                         0, nullptr, nullptr);
  if (length == 0) return std::nullopt;
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), size, utf8.data(), length,
                      nullptr, nullptr);
  return utf8;
}

}  // namespace

void copy_price_list(HWND owner, const FieldStore& fields) {
  const std::wstring text = to_wide(price_list_text(fields, "\r\n"));
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
      memory != nullptr) {
    if (auto* buffer = static_cast<wchar_t*>(GlobalLock(memory)); buffer != nullptr) {
      std::copy(text.c_str(), text.c_str() + text.size() + 1, buffer);
      GlobalUnlock(memory);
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
  return strict_utf8(*text);
}

void paste_price_list_from_clipboard(FieldStore& fields, PriceListNote* note, HWND field) {
  const std::optional<std::string> clipboard = clipboard_price_list(field);
  const std::string said = paste_note(paste_price_list(fields, clipboard));
  if (note != nullptr) note->show(field, said);
}

}  // namespace abacus
