/*
 * Checks and writes UTF-8 by code point. is_valid_utf8 steps over bytes below 0x80 one at a time
 * and asks utf8_character_length for the length of anything else, failing on a zero length.
 * append_utf8 picks one to four bytes from the code point's size.
 */
#include "window_model/utf8_characters.h"

namespace abacus {

bool is_valid_utf8(std::string_view text) {
  std::size_t index = 0;
  while (index < text.size()) {
    // ASCII runs are most of any price list.
    if (static_cast<unsigned char>(text[index]) < 0x80) {
      ++index;
      continue;
    }
    const std::size_t length = utf8_character_length(text, index);
    if (length == 0) return false;
    index += length;
  }
  return true;
}

void append_utf8(std::string& text, char32_t character) {
  // U+20AC takes three bytes: 0xE0 with 0x2 gives 0xE2, then 0x80 with 0x02 gives 0x82, and 0x80
  // with 0x2C gives 0xAC.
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
    // From U+10000 up: four bytes, the first holding the top three bits.
    text += static_cast<char>(0xF0 | (character >> 18));
    text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
}

}  // namespace abacus
