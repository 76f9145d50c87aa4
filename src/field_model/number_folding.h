#pragma once

#include <cstddef>
#include <string_view>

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
    if (position_ == text_.size()) return kEndOfText;
    const auto byte = static_cast<unsigned char>(text_[position_++]);
    return byte < 0x80 ? byte : kOtherCharacter;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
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
      const std::size_t length = sequence_length(lead);
      if (length == 0) {
        ++position_;
        continue;
      }
      const char32_t code_point = decode(lead, length);
      if (code_point == kInvalid) {
        ++position_;
        continue;
      }
      position_ += length;
      return fold(code_point);
    }
    return kEndOfText;
  }

 private:
  static constexpr char32_t kInvalid = 0xFFFFFFFF;

  unsigned byte_at(std::size_t index) const { return static_cast<unsigned char>(text_[index]); }

  static std::size_t sequence_length(unsigned lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
  }

  // The code point of the sequence at position_, or kInvalid when it is cut
  // short, overlong, a surrogate or beyond U+10FFFF.
  char32_t decode(unsigned lead, std::size_t length) const {
    if (text_.size() - position_ < length) return kInvalid;
    // The second byte's range depends on the lead byte; the rest are plain
    // continuation bytes.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    const unsigned second = byte_at(position_ + 1);
    if (second < low || second > high) return kInvalid;
    char32_t code_point = lead & (0x7F >> length);
    code_point = (code_point << 6) | (second & 0x3F);
    for (std::size_t i = 2; i < length; ++i) {
      const unsigned continuation = byte_at(position_ + i);
      if (continuation < 0x80 || continuation > 0xBF) return kInvalid;
      code_point = (code_point << 6) | (continuation & 0x3F);
    }
    return code_point;
  }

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
