#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace abacus {

// Text as characters: UTF-8, which the store keeps, and UTF-16, which the
// toolkits' edit boxes count in. The number reader, the window's text rules
// and every front end's conversions judge a character by these functions
// alone, so they never disagree on what counts as one.

// Walking UTF-8 text that may be broken (typed, pasted or read from the
// clipboard), one well-formed character at a time.

// Bytes of the well-formed character that starts at `index`, or 0 when the
// bytes there are not one (a stray continuation byte, a sequence cut short,
// an overlong form, a surrogate, or beyond U+10FFFF).
constexpr std::size_t utf8_character_length(std::string_view text, std::size_t index) {
  const auto byte_at = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned lead = byte_at(index);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length == 0 || text.size() - index < length) return 0;
  // The second byte's range depends on the lead byte (no overlong forms, no
  // surrogates, nothing past U+10FFFF); the rest are plain continuations.
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  const unsigned second = byte_at(index + 1);
  if (second < low || second > high) return 0;
  for (std::size_t offset = 2; offset < length; ++offset) {
    const unsigned continuation = byte_at(index + offset);
    if (continuation < 0x80 || continuation > 0xBF) return 0;
  }
  return length;
}

// The code point of the well-formed character of `length` bytes at `index`.
constexpr char32_t utf8_character_at(std::string_view text, std::size_t index, std::size_t length) {
  const auto lead = static_cast<unsigned char>(text[index]);
  if (length == 1) return lead;
  char32_t code_point = lead & (0x7Fu >> length);
  for (std::size_t offset = 1; offset < length; ++offset) {
    code_point = (code_point << 6) | (static_cast<unsigned char>(text[index + offset]) & 0x3F);
  }
  return code_point;
}

// Whether the whole text is well-formed UTF-8.
bool is_valid_utf8(std::string_view text);

// Appends the UTF-8 form of `character`, a code point that is not a
// surrogate: U+00E9 gives "\xC3\xA9".
void append_utf8(std::string& text, char32_t character);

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

// The store keeps UTF-8; the edit rules count UTF-16 code units, as an edit
// box's selection does. A front end converts at the edge of its binding.
// Malformed input never throws: each bad sequence or unpaired surrogate
// becomes U+FFFD.
std::u16string utf16_of(std::string_view utf8);
std::string utf8_of(std::u16string_view text);

// Text from another program (the clipboard) as UTF-8, or no value when it
// holds an unpaired surrogate: a price list read with a U+FFFD in place of
// a lost half would fill the fields from text the player never wrote.
std::optional<std::string> strict_utf8_of(std::u16string_view text);

}  // namespace abacus
