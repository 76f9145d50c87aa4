#include "field_model/input_kind.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "field_model/number_text.h"

namespace abacus {
namespace {

bool is_digit(char32_t character) {
  return character >= U'0' && character <= U'9';
}

bool is_white_space(char byte) {
  return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// A whole number as an integer field reads it, and how many bytes of the
// text it took (0 with no digit).
struct WholeNumber {
  std::int64_t value;
  std::size_t length;
};

// Optional white space, an optional sign and decimal digits, up to the first
// other character. Magnitudes beyond 64 bits stay at the 64-bit limit.
WholeNumber leading_whole_number(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size() && is_white_space(text[position])) ++position;
  bool negative = false;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
    negative = text[position] == '-';
    ++position;
  }
  constexpr std::uint64_t limit = std::uint64_t{1} << 63;
  std::uint64_t magnitude = 0;
  const std::size_t first_digit = position;
  for (; position < text.size() && is_digit(static_cast<unsigned char>(text[position]));
       ++position) {
    const auto digit = static_cast<std::uint64_t>(text[position] - '0');
    magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
  }
  const std::size_t length = position == first_digit ? 0 : position;
  if (negative)
    return {magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                               : -static_cast<std::int64_t>(magnitude),
            length};
  return {magnitude == limit ? std::numeric_limits<std::int64_t>::max()
                             : static_cast<std::int64_t>(magnitude),
          length};
}

std::string integer_text(std::string_view text) {
  const std::int64_t clamped = std::clamp<std::int64_t>(leading_whole_number(text).value,
                                                        std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max());
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, clamped).ptr;
  return std::string(digits, end);
}

// Rounds to the nearest float. Values beyond the largest float by less than
// half a float step round down to it; from half a step on they overflow.
float to_single_precision(double value) {
  constexpr double overflow_threshold = 0x1.ffffffp127;
  constexpr float largest = std::numeric_limits<float>::max();
  constexpr float infinity = std::numeric_limits<float>::infinity();
  // Converting a double outside the float range is undefined behaviour.
  if (std::fabs(value) >= overflow_threshold) return value < 0 ? -infinity : infinity;
  if (std::fabs(value) > largest) return value < 0 ? -largest : largest;
  return static_cast<float>(value);
}

}  // namespace

bool accepts_character(InputKind kind, char32_t character) {
  // Backspace and the control keys for copy, cut, paste and undo.
  if (character < 32) return true;
  switch (kind) {
    case InputKind::read_only:
      return true;
    case InputKind::integer:
      return character == U'-' || is_digit(character);
    case InputKind::single_precision:
    case InputKind::double_precision:
      return character == U'-' || character == U'.' || is_digit(character);
  }
  return false;
}

bool reads_whole(InputKind kind, std::string_view text) {
  switch (kind) {
    case InputKind::read_only:
      return false;
    case InputKind::integer:
      return !text.empty() && leading_whole_number(text).length == text.size();
    case InputKind::single_precision:
    case InputKind::double_precision:
      return !text.empty() && number_length_unfolded(text) == text.size();
  }
  return false;
}

std::string tidy(InputKind kind, std::string_view text) {
  std::string tidied;
  switch (kind) {
    case InputKind::read_only:
      return std::string(text);
    case InputKind::integer:
      tidied = integer_text(text);
      break;
    case InputKind::single_precision:
      tidied = to_short_text(to_single_precision(to_number_unfolded(text)));
      break;
    case InputKind::double_precision:
      tidied = to_text(to_number_unfolded(text));
      break;
  }
  if (tidied == "0") tidied.clear();
  return tidied;
}

}  // namespace abacus
