#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Slow, exact versions of the number text conversions, computed with GMP
// from the rules themselves, to check the fast ones against.
namespace abacus::reference {

// Pieces of text put end to end. (GCC 12 warns falsely on "literal" + string.)
inline std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const auto piece : pieces) text += piece;
  return text;
}

// A number text taken apart: [-]integer[.fraction][e exponent].
struct NumberParts {
  bool negative = false;
  std::string integer_digits;
  std::string fraction_digits;
  bool has_point = false;
  std::string exponent;  // the part after "e", sign included; empty for none

  std::string text() const;
};

// The double a number text means: at most 24 significant digits (half up on
// the 25th alone), the exponent part saturating above 5200, then the exact
// value rounded to the nearest double, ties toward zero.
double to_number(const NumberParts& parts);

// A double written with `precision` digits: its exact decimal expansion
// rounded half up to 17 digits, then half up to `precision`, "%.Ng" layout
// with a three-digit exponent. Finite values only.
std::string to_text(double value, int precision = 13);

// The exact decimal expansion of significand × 2^exponent, all its digits.
std::string exact_decimal(std::uint64_t significand, long exponent);

// The exact decimal expansion of a finite double's magnitude.
std::string exact_decimal(double value);

}  // namespace abacus::reference
