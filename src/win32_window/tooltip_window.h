#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace abacus {

// The one way the window makes a tooltip control, for the fields' workings
// and for the price list's note alike: owned by `owner`, above every other
// window, shown while the owner is inactive too, its text taken as it is
// (an "&" is no prefix), and its lines no wider than 480 pixels at the
// owner's DPI. Null when the system refuses.
HWND create_tooltip_window(HWND owner);

// `text`, whose lines end in "\n", as a tooltip shows its lines: it breaks a
// line only at CRLF.
std::wstring tooltip_lines(std::wstring_view text);

}  // namespace abacus
