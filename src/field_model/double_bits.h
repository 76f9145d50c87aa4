#pragma once

// The IEEE 754 binary64 layout that the exact arithmetic and the number
// conversions take doubles apart by.

#include <bit>
#include <cstdint>

namespace abacus::double_bits {

inline constexpr std::uint64_t sign_bit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t magnitude_bits = ~sign_bit;
inline constexpr std::uint64_t exponent_bits = std::uint64_t{0x7FF} << 52;
inline constexpr std::uint64_t fraction_bits = (std::uint64_t{1} << 52) - 1;
inline constexpr std::uint64_t implicit_bit = std::uint64_t{1} << 52;

constexpr std::uint64_t bits_of(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

constexpr double from_bits(std::uint64_t bits) {
  return std::bit_cast<double>(bits);
}

}  // namespace abacus::double_bits
