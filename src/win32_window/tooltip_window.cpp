/*
 * Creates the program's tooltip controls and turns newline-ended text into the CRLF breaks a
 * multi-line tooltip needs.
 */
#include "win32_window/tooltip_window.h"

#include <commctrl.h>

#include "win32_window/dpi_scaling.h"

namespace abacus {

HWND create_tooltip_window(HWND owner) {
  HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                 WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  if (tooltip == nullptr) return nullptr;
  // Several lines, each as wide as it needs.
  SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, scaled(480, dpi_of(owner)));
  return tooltip;
}

std::wstring tooltip_lines(std::wstring_view text) {
  std::wstring lines;
  for (const wchar_t character : text) {
    // For example, "a\nb\n" becomes "a\r\nb\r\n". A CRLF already present gains a second CR and
    // becomes "\r\r\n".
    if (character == L'\n') lines += L'\r';
    lines += character;
  }
  return lines;
}

}  // namespace abacus
