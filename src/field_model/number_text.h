#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "field_model/double_bits.h"

namespace abacus {

// Reads the number at the start of a price text. Never fails and never
// yields a NaN: text that is not a number gives +0, text that only starts
// with one gives that leading number.
//
// Full-width forms that an input method types are folded to ASCII first
// (U+3000 to space, U+FF01..U+FF5D to ASCII, U+FF5E and U+FFE3 to "~",
// U+2605/U+2606 to "*", U+FFE5 to "$"); bytes that are not valid UTF-8 are
// dropped one by one. Then: leading white space, an optional sign, a
// mantissa and an optional exponent introduced by "e", "E", "d" or "D".
// At most 24 significant digits count (half up on the 25th); an exponent
// beyond ±5200 saturates. The exact decimal value is rounded to the nearest
// double, halfway cases toward zero.
//
//   "12abc" -> 12     "  -00012.50e+0002xyz" -> -1250    "1,234" -> 1
//   "１２．５" -> 12.5  "9007199254740995" -> 9007199254740994
//   "1e999" -> +inf   "-0" -> -0    "inf" -> 0    "1.#INF" -> 1
double to_number(std::string_view text);

// The same reading without the full-width folding, so that a full-width
// digit ends the number at once. Tidying a field on focus loss uses this.
double to_number_unfolded(std::string_view text);

// How many bytes at the start of `text` to_number_unfolded reads as its
// number, the white space before it included: 0 when no number starts the
// text. An exponent letter belongs to the number only with its digits.
//   "12abc" -> 2    " -1.5e3x" -> 7    "1.2.3" -> 3    "1." -> 2
//   "1e" -> 1       "1e+" -> 1         "-" -> 0        "." -> 0    "１" -> 0
std::size_t number_length_unfolded(std::string_view text);

// A number as a field shows it: 13 significant digits in the "%.13g" layout
// with a three-digit exponent, rounded twice half up (to 17 digits from the
// exact binary value, then to 13).
//
//   3 -> "3"    0.1 + 0.2 -> "0.3"    1e13 -> "1e+013"    -0 -> "0"
//   1234567890122.5 -> "1234567890123"    +inf -> "1.#INF"
//   the invalid-operation NaN (FFF8000000000000) -> "-1.#IND"
inline std::string to_text(double value);

// The 6-digit form of to_text ("%.6g" layout, three-digit exponent) that a
// float field shows after tidying: 1234570 -> "1.23457e+006".
inline std::string to_short_text(double value);

namespace detail {
// The writer takes the value's bits: on 32-bit x86 a double that passes
// through the x87 unit loses its signalling NaN, so to_text and
// to_short_text, inline, hand the bits over in integer registers or memory.
std::string text_of_bits(std::uint64_t bits, int precision);
}  // namespace detail

inline std::string to_text(double value) {
  return detail::text_of_bits(double_bits::bits_of(value), 13);
}

inline std::string to_short_text(double value) {
  return detail::text_of_bits(double_bits::bits_of(value), 6);
}

}  // namespace abacus
