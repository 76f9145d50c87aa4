#pragma once

// The integer model of the x87 unit's extended format, a 64-bit
// significand, behind the portable arithmetic. Internal to the field model;
// the tests use it directly. ("Wide" is the Win32 window's word for its
// wchar_t text.)

#include <cstdint>

#include "field_model/platform_features.h"

namespace abacus::extended {

// An unsigned 128-bit whole number, written out so that it builds on every
// compiler (MSVC has no __int128).
struct Uint128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

// The exact product of two 64-bit whole numbers from four 32-bit partial
// products: the fallback where the compiler offers no 128-bit integer,
// exposed so that the tests check it on every platform.
inline Uint128 multiply_by_parts(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a_low = a & 0xFFFFFFFFu;
  const std::uint64_t a_high = a >> 32;
  const std::uint64_t b_low = b & 0xFFFFFFFFu;
  const std::uint64_t b_high = b >> 32;
  const std::uint64_t low_low = a_low * b_low;
  const std::uint64_t low_high = a_low * b_high;
  const std::uint64_t high_low = a_high * b_low;
  const std::uint64_t high_high = a_high * b_high;
  // The middle column cannot overflow: three values below 2^32 each.
  const std::uint64_t middle =
      (low_low >> 32) + (low_high & 0xFFFFFFFFu) + (high_low & 0xFFFFFFFFu);
  return {high_high + (low_high >> 32) + (high_low >> 32) + (middle >> 32),
          (middle << 32) | (low_low & 0xFFFFFFFFu)};
}

// The exact product of two 64-bit whole numbers.
inline Uint128 multiply(std::uint64_t a, std::uint64_t b) {
#if ABACUS_HAS_INT128
  __extension__ using Native128 = unsigned __int128;
  const Native128 product = static_cast<Native128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  return multiply_by_parts(a, b);
#endif
}

// A number in the 64-bit-significand format with an unbounded exponent.
struct ExtendedNumber {
  enum class Kind : std::uint8_t { zero, finite, infinity, nan };
  Kind kind = Kind::zero;
  bool negative = false;
  // finite: the value is significand × 2^exponent, with the top bit of the
  // significand set. nan: the 52 fraction bits of the double it came from,
  // quiet bit set.
  std::int32_t exponent = 0;
  std::uint64_t significand = 0;
};

// The double exactly; a signalling NaN becomes quiet, as loading it into the
// x87 unit makes it.
ExtendedNumber from_double(double value);

// Round to nearest, ties to even, onto the double grid, subnormals included.
double to_double(const ExtendedNumber& value);

// Exact result rounded to 64 significant bits, ties to even. With a NaN
// operand the result is that NaN; with two, the one with the larger
// significand (the positive one when they are equal), as the x87 unit picks.
ExtendedNumber product(const ExtendedNumber& a, const ExtendedNumber& b);
ExtendedNumber sum(const ExtendedNumber& a, const ExtendedNumber& b);

// Flips the sign, except of a NaN: subtracting a NaN passes it on unchanged.
ExtendedNumber negated(ExtendedNumber value);

}  // namespace abacus::extended
