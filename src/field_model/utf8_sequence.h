#pragma once

#include <cstddef>
#include <string_view>

namespace abacus {

// Walking UTF-8 text that may be broken (typed, pasted or read from the
// clipboard), one well-formed character at a time. Both the number reader
// and the window's text rules judge a sequence by these two functions, so
// they never disagree on what counts as a character.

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

}  // namespace abacus
