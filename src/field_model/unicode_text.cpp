/*
 * Checks UTF-8, writes code points as UTF-8, and converts between UTF-8 and UTF-16. Every walk
 * here splits characters with the header's utf8_character_length and character_units, so all
 * callers agree on what one character is. Malformed UTF-8 bytes and unpaired surrogates each
 * become U+FFFD, except in strict_utf8_of, which refuses text holding an unpaired surrogate.
 */
#include "field_model/unicode_text.h"

namespace abacus {

bool is_valid_utf8(std::string_view text) {
  std::size_t index = 0;
  while (index < text.size()) {
    // ASCII runs are most of any price list.
    if (static_cast<unsigned char>(text[index]) < 0x80) {
      ++index;
      continue;
    }
    // A length of 0 marks a stray, overlong, surrogate or cut-short sequence, which fails the
    // whole text.
    const std::size_t length = utf8_character_length(text, index);
    if (length == 0) return false;
    index += length;
  }
  return true;
}

void append_utf8(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
  } else if (character < 0x800) {
    text += static_cast<char>(0xC0 | (character >> 6));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    text += static_cast<char>(0xE0 | (character >> 12));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (character >> 18));
    text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
}

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool is_surrogate(char32_t character) {
  return character >= 0xD800 && character <= 0xDFFF;
}

}  // namespace

std::u16string utf16_of(std::string_view utf8) {
  std::u16string text;
  // Each UTF-8 byte yields at most one UTF-16 unit, so the input size is enough room.
  text.reserve(utf8.size());
  for (std::size_t index = 0; index < utf8.size();) {
    const std::size_t length = utf8_character_length(utf8, index);
    // Only the one bad byte is skipped, so reading picks up again at the next byte.
    if (length == 0) {
      text += static_cast<char16_t>(kReplacementCharacter);
      ++index;
      continue;
    }
    const char32_t character = utf8_character_at(utf8, index, length);
    if (character >= 0x10000) {
      // U+1F600 minus 0x10000 is 0xF600, giving the pair D83D DE00.
      text += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      text += static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF));
    } else {
      text += static_cast<char16_t>(character);
    }
    index += length;
  }
  return text;
}

std::string utf8_of(std::u16string_view text) {
  std::string utf8;
  // A unit yields at most three bytes; a pair of two units yields four.
  utf8.reserve(text.size() * 3);
  for (std::size_t index = 0; index < text.size(); index += character_units(text, index)) {
    const char32_t character = character_at(text, index);
    // A lone surrogate is swapped out because append_utf8 takes no surrogates.
    append_utf8(utf8, is_surrogate(character) ? kReplacementCharacter : character);
  }
  return utf8;
}

std::optional<std::string> strict_utf8_of(std::u16string_view text) {
  for (std::size_t index = 0; index < text.size(); index += character_units(text, index)) {
    // A proper pair reads as one code point from U+10000 up and passes; only a lone half fails.
    if (is_surrogate(character_at(text, index))) return std::nullopt;
  }
  return utf8_of(text);
}

}  // namespace abacus
