#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace abacus {

// Walking UTF-8 text character by character, for texts that come from
// outside the program (the clipboard) and may be broken.

// Bytes of the well-formed character that starts at `index`, or 0 when the
// bytes there are not one (a stray continuation byte, a sequence cut short,
// an overlong form, a surrogate, or beyond U+10FFFF).
std::size_t utf8_character_length(std::string_view text, std::size_t index);

// Whether the whole text is well-formed UTF-8.
bool is_valid_utf8(std::string_view text);

// The code point of the well-formed character of `length` bytes at `index`.
char32_t utf8_character_at(std::string_view text, std::size_t index, std::size_t length);

// Appends the UTF-8 form of `character`, a code point that is not a
// surrogate: U+00E9 gives "\xC3\xA9".
void append_utf8(std::string& text, char32_t character);

}  // namespace abacus
