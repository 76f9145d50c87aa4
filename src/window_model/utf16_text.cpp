/*
 * Converts between the UTF-8 the store keeps and UTF-16 one character at a time, putting U+FFFD in
 * place of each bad UTF-8 sequence or unpaired surrogate. The strict form checks the text first
 * and gives no value at all rather than replace anything.
 */
#include "window_model/utf16_text.h"

#include "field_model/utf8_sequence.h"
#include "window_model/utf16_characters.h"
#include "window_model/utf8_characters.h"

namespace abacus {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool is_surrogate(char32_t character) {
  return character >= 0xD800 && character <= 0xDFFF;
}

}  // namespace

std::u16string utf16_of(std::string_view utf8) {
  std::u16string text;
  // Each UTF-8 byte yields at most one UTF-16 unit, so the input's size is an upper bound on the
  // units needed.
  text.reserve(utf8.size());
  for (std::size_t index = 0; index < utf8.size();) {
    const std::size_t length = utf8_character_length(utf8, index);
    // A zero length marks a sequence that cannot be read; one U+FFFD stands for its first byte,
    // and reading resumes at the next byte.
    if (length == 0) {
      text += static_cast<char16_t>(kReplacementCharacter);
      ++index;
      continue;
    }
    const char32_t character = utf8_character_at(utf8, index, length);
    // Characters beyond U+FFFF take a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose top
    // ten bits 0x3D give 0xD83D and low ten bits 0x200 give 0xDE00.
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

std::string utf8_of(std::u16string_view text) {
  std::string utf8;
  // A single unit needs at most three UTF-8 bytes, and a pair needs four for its two units, so
  // three bytes per unit is enough.
  utf8.reserve(text.size() * 3);
  for (std::size_t index = 0; index < text.size(); index += character_units(text, index)) {
    const char32_t character = character_at(text, index);
    // An unpaired surrogate comes back from character_at as its own unit value, which falls in the
    // surrogate range here and is written as U+FFFD.
    append_utf8(utf8, is_surrogate(character) ? kReplacementCharacter : character);
  }
  return utf8;
}

std::optional<std::string> strict_utf8_of(std::u16string_view text) {
  for (std::size_t index = 0; index < text.size(); index += character_units(text, index)) {
    // Checked before any conversion, so a rejected text costs no output string.
    if (is_surrogate(character_at(text, index))) return std::nullopt;
  }
  return utf8_of(text);
}

}  // namespace abacus
