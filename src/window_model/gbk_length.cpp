/*
 * Counts GBK bytes by whole characters and cuts UTF-16 or UTF-8 texts to the longest start within
 * a budget.
 */
#include "window_model/gbk_length.h"

#include "field_model/unicode_text.h"

namespace abacus {

namespace {

// A surrogate pair's lead unit is at least 0x80, so the pair counts 2.
int character_bytes(char16_t first_unit) {
  return first_unit < 0x80 ? 1 : 2;
}

}  // namespace

int gbk_length(std::u16string_view text) {
  int bytes = 0;
  for (std::size_t index = 0; index < text.size(); index += character_units(text, index)) {
    bytes += character_bytes(text[index]);
  }
  return bytes;
}

std::u16string_view gbk_prefix(std::u16string_view text, int bytes) {
  int used = 0;
  std::size_t index = 0;
  while (index < text.size()) {
    used += character_bytes(text[index]);
    // The overflowing character is dropped whole; a budget of 0 gives empty.
    if (used > bytes) break;
    index += character_units(text, index);
  }
  return text.substr(0, index);
}

std::string_view gbk_prefix(std::string_view utf8_text, int bytes) {
  int used = 0;
  std::size_t index = 0;
  while (index < utf8_text.size()) {
    const std::size_t length = utf8_character_length(utf8_text, index);
    used += length == 1 ? 1 : 2;
    if (used > bytes) break;
    // A length of 0 advances one byte, counted as 2, so the loop ends.
    index += length == 0 ? 1 : length;
  }
  return utf8_text.substr(0, index);
}

}  // namespace abacus
