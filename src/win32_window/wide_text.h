#pragma once

#include <string>
#include <string_view>

namespace abacus {

// The core's texts are UTF-8; the W functions take UTF-16. Texts cross here,
// at the edge of the binding, and nowhere else. Malformed input never throws:
// each bad sequence becomes U+FFFD.
std::wstring to_wide(std::string_view utf8);
std::string to_utf8(std::wstring_view wide);

// wchar_t is a UTF-16 code unit on Windows, so the window model's UTF-16
// texts and the W functions' buffers are the same bytes.
std::u16string_view as_utf16(std::wstring_view wide);
std::wstring_view as_wide(std::u16string_view text);

}  // namespace abacus
