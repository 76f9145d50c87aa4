#include "window_model/utf8_characters.h"

namespace abacus {

namespace {

unsigned byte_at(std::string_view text, std::size_t index) {
  return static_cast<unsigned char>(text[index]);
}

}  // namespace

std::size_t utf8_character_length(std::string_view text, std::size_t index) {
  const unsigned lead = byte_at(text, index);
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
  const unsigned second = byte_at(text, index + 1);
  if (second < low || second > high) return 0;
  for (std::size_t offset = 2; offset < length; ++offset) {
    const unsigned continuation = byte_at(text, index + offset);
    if (continuation < 0x80 || continuation > 0xBF) return 0;
  }
  return length;
}

bool is_valid_utf8(std::string_view text) {
  std::size_t index = 0;
  while (index < text.size()) {
    // ASCII runs are most of any price list.
    if (byte_at(text, index) < 0x80) {
      ++index;
      continue;
    }
    const std::size_t length = utf8_character_length(text, index);
    if (length == 0) return false;
    index += length;
  }
  return true;
}

char32_t utf8_character_at(std::string_view text, std::size_t index, std::size_t length) {
  const unsigned lead = byte_at(text, index);
  if (length == 1) return lead;
  char32_t code_point = lead & (0x7Fu >> length);
  for (std::size_t offset = 1; offset < length; ++offset) {
    code_point = (code_point << 6) | (byte_at(text, index + offset) & 0x3F);
  }
  return code_point;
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

}  // namespace abacus
