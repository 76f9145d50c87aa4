#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace abacus {

// The clipboard's Unicode text, opened for `owner`: up to its NUL or the end
// of its memory, whichever comes first. No value when the clipboard holds no
// text or cannot be opened.
std::optional<std::wstring> clipboard_text(HWND owner);

}  // namespace abacus
