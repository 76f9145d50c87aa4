/*
 * Decides whether a decimal and a binary significand, each with its exponent, denote exactly the
 * same number, using only 128-bit integer arithmetic. Both sides are split into a power of two and
 * an odd part. The odd parts are then compared by repeated multiplication by five, with each step
 * checked for overflow by multiply_add.
 */
#include "field_model/number_exactness.h"

#include <bit>

namespace abacus::detail {

namespace {

using extended::Uint128;

int trailing_zero_bits(const Uint128& value) {
  if (value.low != 0) return std::countr_zero(value.low);
  return 64 + std::countr_zero(value.high);
}

Uint128 shifted_right(const Uint128& value, int count) {
  if (count == 0) return value;
  if (count >= 64) return {0, value.high >> (count - 64)};
  return {value.high >> count, (value.low >> count) | (value.high << (64 - count))};
}

bool operator==(const Uint128& a, const Uint128& b) {
  return a.high == b.high && a.low == b.low;
}

bool greater(const Uint128& a, const Uint128& b) {
  return a.high != b.high ? a.high > b.high : a.low > b.low;
}

// Whether small × 5^power == large, for odd operands; stops multiplying as
// soon as the product passes large.
bool times_power_of_five_equals(Uint128 small, int power, const Uint128& large) {
  // large fits in 128 bits, so a product that overflows has already passed it.
  for (int i = 0; i < power; ++i) {
    if (!multiply_add(small, 5, 0) || greater(small, large)) return false;
  }
  return small == large;
}

}  // namespace

bool multiply_add(Uint128& value, std::uint64_t multiplier, std::uint64_t addend) {
  const Uint128 low_product = extended::multiply(value.low, multiplier);
  const Uint128 high_product = extended::multiply(value.high, multiplier);
  const std::uint64_t low = low_product.low + addend;
  // low × multiplier has a high word of at most 2^64 - 2, so adding this carry cannot wrap.
  const std::uint64_t carry = low_product.high + (low < addend ? 1 : 0);
  const std::uint64_t high = high_product.low + carry;
  if (high_product.high != 0 || high < carry) return false;
  value = {high, low};
  return true;
}

bool decimal_equals_binary(Uint128 decimal, int decimal_exponent, std::uint64_t binary,
                           int binary_exponent) {
  // decimal × 10^k = odd × 5^k × 2^(twos + k); compare the powers of two and
  // the odd parts separately.
  const int decimal_twos = trailing_zero_bits(decimal);
  const int binary_twos = std::countr_zero(binary);
  if (decimal_twos + decimal_exponent != binary_twos + binary_exponent) return false;
  const Uint128 decimal_odd = shifted_right(decimal, decimal_twos);
  const Uint128 binary_odd{0, binary >> binary_twos};
  if (decimal_exponent >= 0) {
    return times_power_of_five_equals(decimal_odd, decimal_exponent, binary_odd);
  }
  // Example: 25 × 10^-1 against 5 × 2^-1. Neither has a factor of two, both sides' twos sum to -1,
  // and 5 × 5 equals 25, so both are 2.5.
  return times_power_of_five_equals(binary_odd, -decimal_exponent, decimal_odd);
}

}  // namespace abacus::detail
