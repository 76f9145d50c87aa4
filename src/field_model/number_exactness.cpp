#include "field_model/number_exactness.h"

#include <bit>

namespace abacus::detail {

namespace {

int trailing_zero_bits(WideUnsigned value) {
  const auto low = static_cast<std::uint64_t>(value);
  if (low != 0) return std::countr_zero(low);
  return 64 + std::countr_zero(static_cast<std::uint64_t>(value >> 64));
}

// Whether small × 5^power == large, for odd operands; stops multiplying as
// soon as the product passes large.
bool times_power_of_five_equals(WideUnsigned small, int power, WideUnsigned large) {
  for (int i = 0; i < power; ++i) {
    if (small > large / 5) return false;
    small *= 5;
  }
  return small == large;
}

}  // namespace

bool decimal_equals_binary(WideUnsigned decimal, int decimal_exponent, std::uint64_t binary,
                           int binary_exponent) {
  // decimal × 10^k = odd × 5^k × 2^(twos + k); compare the powers of two and
  // the odd parts separately.
  const int decimal_twos = trailing_zero_bits(decimal);
  const int binary_twos = std::countr_zero(binary);
  if (decimal_twos + decimal_exponent != binary_twos + binary_exponent) return false;
  const WideUnsigned decimal_odd = decimal >> decimal_twos;
  const WideUnsigned binary_odd = binary >> binary_twos;
  if (decimal_exponent >= 0) {
    return times_power_of_five_equals(decimal_odd, decimal_exponent, binary_odd);
  }
  return times_power_of_five_equals(binary_odd, -decimal_exponent, decimal_odd);
}

}  // namespace abacus::detail
