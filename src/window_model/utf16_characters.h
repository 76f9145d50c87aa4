#pragma once

#include <cstddef>
#include <string_view>

namespace abacus {

// Walking UTF-16 text character by character. An unpaired surrogate is a
// character of its own.

inline bool is_high_surrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

inline bool is_low_surrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Code units of the character that starts at `index`: two for a surrogate
// pair, one otherwise.
inline std::size_t character_units(std::u16string_view text, std::size_t index) {
  const bool pair = is_high_surrogate(text[index]) && index + 1 < text.size() &&
                    is_low_surrogate(text[index + 1]);
  return pair ? 2 : 1;
}

// The code point of the character that starts at `index`.
inline char32_t character_at(std::u16string_view text, std::size_t index) {
  if (character_units(text, index) == 1) return text[index];
  return 0x10000 + ((char32_t{text[index]} - 0xD800) << 10) + (char32_t{text[index + 1]} - 0xDC00);
}

}  // namespace abacus
