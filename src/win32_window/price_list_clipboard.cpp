#include "win32_window/price_list_clipboard.h"

#include <commctrl.h>

#include <algorithm>

#include "win32_window/clipboard_text.h"
#include "win32_window/tooltip_window.h"
#include "win32_window/wide_text.h"
#include "window_model/price_list.h"

namespace abacus {

namespace {

// One note at a time, in a tracking tooltip of its own, hidden by a timer.
HWND g_note = nullptr;
UINT_PTR g_note_timer = 0;

void CALLBACK hide_note(HWND, UINT, UINT_PTR, DWORD) {
  KillTimer(nullptr, g_note_timer);
  g_note_timer = 0;
  if (g_note != nullptr && IsWindow(g_note)) DestroyWindow(g_note);
  g_note = nullptr;
}

void show_note(HWND field, const std::string& note) {
  hide_note(nullptr, 0, 0, 0);
  HWND window = GetAncestor(field, GA_ROOT);
  g_note = create_tooltip_window(window);
  if (g_note == nullptr) return;  // the fields are filled; only the note is missing
  std::wstring text = tooltip_lines(to_wide(note));
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = window;
  tool.lpszText = text.data();
  SendMessageW(g_note, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  RECT area;
  GetWindowRect(field, &area);
  SendMessageW(g_note, TTM_TRACKPOSITION, 0, MAKELPARAM(area.left, area.bottom));
  SendMessageW(g_note, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  g_note_timer = SetTimer(nullptr, 0, kPriceListNoteMilliseconds, &hide_note);
}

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

void paste_price_list_from_clipboard(FieldStore& fields, HWND field) {
  const std::optional<std::string> clipboard = clipboard_price_list(field);
  show_note(field, paste_note(paste_price_list(fields, clipboard)));
}

HWND price_list_note() {
  return g_note != nullptr && IsWindow(g_note) ? g_note : nullptr;
}

}  // namespace abacus
