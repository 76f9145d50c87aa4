#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "field_model/utf8_sequence.h"
#include "window_model/utf16_characters.h"
#include "window_model/utf8_characters.h"

// The store keeps UTF-8 and a box shows UTF-16; the window-model fuzzers
// convert between the two as both toolkits do.
namespace abacus::fuzzing {

// The UTF-8 of a UTF-16 text: an unpaired surrogate becomes U+FFFD.
inline std::string utf8_of(std::u16string_view text) {
  std::string utf8;
  for (std::size_t index = 0; index < text.size(); index += character_units(text, index)) {
    char32_t character = character_at(text, index);
    if (character >= 0xD800 && character <= 0xDFFF) character = 0xFFFD;
    append_utf8(utf8, character);
  }
  return utf8;
}

// The UTF-16 of `utf8`, or nothing when it is not well-formed UTF-8.
inline std::optional<std::u16string> utf16_of(std::string_view utf8) {
  std::u16string text;
  for (std::size_t index = 0; index < utf8.size();) {
    const std::size_t length = utf8_character_length(utf8, index);
    if (length == 0) return std::nullopt;
    const char32_t character = utf8_character_at(utf8, index, length);
    if (character >= 0x10000) {
      text += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      text += static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF));
    } else {
      text += static_cast<char16_t>(character);
    }
    index += length;
  }
  return text;
}

}  // namespace abacus::fuzzing
