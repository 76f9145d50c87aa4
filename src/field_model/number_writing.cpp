#include <charconv>
#include <cmath>
#include <cstdint>

#include "field_model/decimal_conversion.h"
#include "field_model/double_bits.h"
#include "field_model/number_text.h"

namespace abacus {

namespace {

constexpr int kFirstRounding = 17;

// Decimal digits of a magnitude: 0.d1 d2 ... × 10^point, d1 not zero.
struct Digits {
  char text[kFirstRounding + 1];
  int count;
  int point;
};

// Reads the mantissa digits and exponent of a value written in scientific
// form ("d.ddde+XX").
Digits read_scientific(const char* first, const char* last) {
  Digits digits{};
  const char* cursor = first;
  for (; cursor != last && *cursor != 'e'; ++cursor) {
    if (*cursor != '.') digits.text[digits.count++] = *cursor;
  }
  int exponent = 0;
  std::from_chars(cursor + (cursor[1] == '+' ? 2 : 1), last, exponent);
  digits.point = exponent + 1;
  return digits;
}

void drop_trailing_zeros(Digits& digits) {
  while (digits.count > 1 && digits.text[digits.count - 1] == '0') --digits.count;
}

// Adds one unit in the last of `count` digits, carrying to the left; a carry
// out of the first digit gives 1 followed by zeros one place higher.
void round_up(Digits& digits, int count) {
  int position = count - 1;
  while (position >= 0 && digits.text[position] == '9') digits.text[position--] = '0';
  if (position < 0) {
    digits.text[0] = '1';
    ++digits.point;
  } else {
    ++digits.text[position];
  }
}

// The magnitude rounded half up to 17 digits from its exact value, then half
// up to `precision` digits, trailing zeros dropped.
Digits significant_digits(double magnitude, int precision) {
  char buffer[32];
  char* const end = buffer + sizeof buffer;
  // A normal double lies within 2^-53 of its shortest text; when that text
  // has at most `precision` digits, both roundings come back to it.
  if (magnitude >= 0x1p-1022) {
    const auto shortest = decimal_conversion::write_shortest(buffer, end, magnitude);
    Digits digits = read_scientific(buffer, shortest.ptr);
    drop_trailing_zeros(digits);
    if (digits.count <= precision) return digits;
  }
  const auto rounded =
      decimal_conversion::write_rounded(buffer, end, magnitude, kFirstRounding - 1);
  Digits digits = read_scientific(buffer, rounded.ptr);
  // The writing breaks an exact tie at the 18th digit to even, where half up
  // would add one to an even 17th digit: that never carries, so the digits
  // up to the 14th, all that the next rounding looks at, come out the same.
  // Trailing zeros are below 5, so that rounding needs no stripping first.
  const bool up = digits.text[precision] >= '5';
  digits.count = precision;
  if (up) round_up(digits, precision);
  drop_trailing_zeros(digits);
  return digits;
}

// The "%.Ng" layout with at least three exponent digits.
std::string layout(bool negative, const Digits& digits, int precision) {
  char text[48];
  char* out = text;
  if (negative) *out++ = '-';
  const int leading_exponent = digits.point - 1;
  if (leading_exponent < -4 || leading_exponent >= precision) {
    *out++ = digits.text[0];
    if (digits.count > 1) {
      *out++ = '.';
      for (int i = 1; i < digits.count; ++i) *out++ = digits.text[i];
    }
    *out++ = 'e';
    *out++ = leading_exponent < 0 ? '-' : '+';
    const int magnitude = leading_exponent < 0 ? -leading_exponent : leading_exponent;
    *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
  } else if (digits.point <= 0) {
    *out++ = '0';
    *out++ = '.';
    for (int i = 0; i < -digits.point; ++i) *out++ = '0';
    for (int i = 0; i < digits.count; ++i) *out++ = digits.text[i];
  } else {
    for (int i = 0; i < digits.point; ++i) *out++ = i < digits.count ? digits.text[i] : '0';
    if (digits.count > digits.point) {
      *out++ = '.';
      for (int i = digits.point; i < digits.count; ++i) *out++ = digits.text[i];
    }
  }
  return std::string(text, out);
}

// Infinities and NaNs as the field has always shown them.
std::string non_finite_text(std::uint64_t bits) {
  const bool negative = (bits & double_bits::sign_bit) != 0;
  if ((bits & double_bits::fraction_bits) == 0) return negative ? "-1.#INF" : "1.#INF";
  if (bits == 0xFFF8000000000000) return "-1.#IND";
  const bool quiet = (bits & double_bits::quiet_bit) != 0;
  if (quiet) return negative ? "-1.#QNAN" : "1.#QNAN";
  return negative ? "-1.#SNAN" : "1.#SNAN";
}

}  // namespace

std::string detail::text_of_bits(std::uint64_t bits, int precision) {
  using namespace double_bits;
  if ((bits & exponent_bits) == exponent_bits) return non_finite_text(bits);
  const std::uint64_t magnitude = bits & magnitude_bits;
  if (magnitude == 0) return "0";
  return layout((bits & sign_bit) != 0, significant_digits(from_bits(magnitude), precision),
                precision);
}

}  // namespace abacus
