#pragma once

// The IEEE 754 binary64 layout that the exact arithmetic, the number
// conversions and their tests take doubles apart by.

#include <bit>
#include <cstdint>

#include "field_model/platform_features.h"

namespace abacus::double_bits {

// The stored fraction's width, which is also the exponent field's shift.
inline constexpr int fraction_width = 52;
inline constexpr int exponent_bias = 1023;
// The biased exponent of infinities and NaNs; every bit of the field is set.
inline constexpr int infinite_exponent = 0x7FF;

inline constexpr std::uint64_t sign_bit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t magnitude_bits = ~sign_bit;
inline constexpr std::uint64_t exponent_bits = std::uint64_t{infinite_exponent} << fraction_width;
inline constexpr std::uint64_t fraction_bits = (std::uint64_t{1} << fraction_width) - 1;
inline constexpr std::uint64_t implicit_bit = std::uint64_t{1} << fraction_width;
// The fraction's top bit, set in a quiet NaN.
inline constexpr std::uint64_t quiet_bit = implicit_bit >> 1;

// A 64-bit significand with its leading bit at the top holds this many bits
// below a double's last one, which rounding to a double takes away.
inline constexpr int bits_below_double = 63 - fraction_width;
inline constexpr std::uint64_t below_double_mask = (std::uint64_t{1} << bits_below_double) - 1;
inline constexpr std::uint64_t below_double_half = std::uint64_t{1} << (bits_below_double - 1);

// The exponent field of the bits, still biased: 0 for zeros and subnormals.
constexpr int biased_exponent(std::uint64_t bits) {
  return static_cast<int>((bits & exponent_bits) >> fraction_width);
}

// A biased exponent (or a difference of exponents) moved into the field.
constexpr std::uint64_t exponent_field(int biased) {
  return static_cast<std::uint64_t>(biased) << fraction_width;
}

// Without std::bit_cast, the compiler's built-in that GCC's and Clang's
// libraries implement it with.
constexpr std::uint64_t bits_of(double value) {
#if ABACUS_HAS_BIT_CAST
  return std::bit_cast<std::uint64_t>(value);
#else
  return __builtin_bit_cast(std::uint64_t, value);
#endif
}

constexpr double from_bits(std::uint64_t bits) {
#if ABACUS_HAS_BIT_CAST
  return std::bit_cast<double>(bits);
#else
  return __builtin_bit_cast(double, bits);
#endif
}

}  // namespace abacus::double_bits
