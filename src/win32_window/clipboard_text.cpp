/*
 * Reads CF_UNICODETEXT while the clipboard is held open, copying out of the locked global memory
 * before unlocking it. Failing at any step gives no value, but a clipboard once opened is always
 * closed again.
 */
#include "win32_window/clipboard_text.h"

#include <algorithm>

namespace abacus {

std::optional<std::wstring> clipboard_text(HWND owner) {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return std::nullopt;
  std::optional<std::wstring> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data)); locked != nullptr) {
      // Another program may have put text there without its NUL.
      const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
      text = std::wstring(locked, std::find(locked, locked + room, L'\0'));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace abacus
