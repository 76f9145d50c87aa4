#pragma once

#include <cstddef>
#include <string_view>

#include "field_model/unicode_text.h"

namespace abacus::detail {

// The characters the number reader sees. Anything that can take part in a
// number arrives as its ASCII byte; every other character arrives as
// kOtherCharacter, which ends a number wherever it stands.
inline constexpr int kEndOfText = -1;
inline constexpr int kOtherCharacter = 0x80;

// Reads a text byte by byte: non-ASCII bytes end the number.
class PlainReader {
 public:
  explicit PlainReader(std::string_view text) : text_(text) {}

  int next() {
    last_start_ = position_;
    if (position_ == text_.size()) return kEndOfText;
    const auto byte = static_cast<unsigned char>(text_[position_++]);
    return byte < 0x80 ? byte : kOtherCharacter;
  }

  // Where the character next() returned last begins in the text (the text's
  // size after kEndOfText).
  std::size_t last_start() const { return last_start_; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  std::size_t last_start_ = 0;
};

// Reads a UTF-8 text code point by code point, folding the full-width forms
// an input method types (digits, point, signs, letters, ideographic space) to
// ASCII. A byte that does not start a valid UTF-8 sequence is dropped, so a
// broken text still reads as far as it can.
class FoldingReader {
 public:
  explicit FoldingReader(std::string_view text) : text_(text) {}

  int next() {
    while (position_ < text_.size()) {
      const auto lead = byte_at(position_);
      if (lead < 0x80) {
        ++position_;
        return lead;
      }
      const std::size_t length = utf8_character_length(text_, position_);
      // A byte that starts no well-formed character is dropped alone.
      if (length == 0) {
        ++position_;
        continue;
      }
      const char32_t code_point = utf8_character_at(text_, position_, length);
      position_ += length;
      return fold(code_point);
    }
    return kEndOfText;
  }

 private:
  unsigned byte_at(std::size_t index) const { return static_cast<unsigned char>(text_[index]); }

  static int fold(char32_t code_point) {
    if (code_point >= 0xFF01 && code_point <= 0xFF5E) return static_cast<int>(code_point - 0xFEE0);
    switch (code_point) {
      case 0x3000:
        return ' ';
      case 0x2605:
      case 0x2606:
        return '*';
      case 0xFFE5:
        return '$';
      case 0xFFE3:
        return '~';
      default:
        return kOtherCharacter;
    }
  }

  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace abacus::detail
