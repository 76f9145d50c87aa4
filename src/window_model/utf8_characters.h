#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "field_model/utf8_sequence.h"

namespace abacus {

// Checking and writing UTF-8 for texts that come from outside the program
// (the clipboard) and may be broken.

// Whether the whole text is well-formed UTF-8.
bool is_valid_utf8(std::string_view text);

// Appends the UTF-8 form of `character`, a code point that is not a
// surrogate: U+00E9 gives "\xC3\xA9".
void append_utf8(std::string& text, char32_t character);

}  // namespace abacus
