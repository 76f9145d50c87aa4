/*
 * Models x87 extended arithmetic with plain integers. from_double unpacks a double into a kind, a
 * sign, a 64-bit significand with its top bit set, and an unbounded exponent. product and sum form
 * their exact results in 128 bits, and rounded normalises and rounds them to 64 bits, ties to
 * even. to_double rounds back onto the double grid. NaN operands bypass the arithmetic through
 * chosen_nan, invalid operations yield default_nan, and every finite result keeps the normalised
 * significand that sum's comparisons rely on.
 */
#include "field_model/extended_number.h"

#include <algorithm>
#include <bit>

#include "field_model/double_bits.h"

namespace abacus::extended {
namespace {

using namespace double_bits;

constexpr std::uint64_t top_bit = std::uint64_t{1} << 63;

ExtendedNumber zero(bool negative) {
  return {ExtendedNumber::Kind::zero, negative, 0, 0};
}
ExtendedNumber infinity(bool negative) {
  return {ExtendedNumber::Kind::infinity, negative, 0, 0};
}

// What an invalid operation produces: the x87 "real indefinite", which
// becomes FFF8000000000000 as a double.
ExtendedNumber default_nan() {
  return {ExtendedNumber::Kind::nan, true, 0, quiet_bit};
}

bool is_nan(const ExtendedNumber& value) {
  return value.kind == ExtendedNumber::Kind::nan;
}

// Called only when at least one operand is a NaN, so a non-NaN b means a is the NaN. With equal
// significands a wins unless it is negative, so two negative NaNs yield b.
ExtendedNumber chosen_nan(const ExtendedNumber& a, const ExtendedNumber& b) {
  if (!is_nan(b)) return a;
  if (!is_nan(a)) return b;
  if (a.significand != b.significand) return a.significand > b.significand ? a : b;
  return a.negative ? b : a;
}

bool is_zero(const Uint128& value) {
  return value.high == 0 && value.low == 0;
}

Uint128 add(const Uint128& a, const Uint128& b) {
  const std::uint64_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

// a - b for a >= b.
Uint128 subtract(const Uint128& a, const Uint128& b) {
  return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

// Shifts right, keeping whether any bit fell off in the lowest bit (the
// sticky bit), so that rounding later still sees an inexact value.
Uint128 shift_right_sticky(const Uint128& value, int count) {
  // Shifting a 64-bit word by 64 is undefined, which is why zero and exactly 64 each take their
  // own branch.
  if (count == 0) return value;
  if (count >= 128) return {0, is_zero(value) ? 0u : 1u};
  Uint128 shifted;
  std::uint64_t lost;
  if (count >= 64) {
    shifted = {0, count == 64 ? value.high : value.high >> (count - 64)};
    // The bits of the high word that fall off sit below bit count-64; shifting left by 128-count,
    // between 1 and 63 here, keeps only them.
    lost = value.low | (count == 64 ? 0 : value.high << (128 - count));
  } else {
    shifted = {value.high >> count, (value.low >> count) | (value.high << (64 - count))};
    lost = value.low << (64 - count);
  }
  if (lost != 0) shifted.low |= 1;
  return shifted;
}

// magnitude × 2^exponent rounded to 64 significant bits, ties to even.
ExtendedNumber rounded(bool negative, const Uint128& magnitude, std::int32_t exponent) {
  // A zero magnitude gives +0 whatever negative says; sum relies on this for x + (-x).
  if (is_zero(magnitude)) return zero(false);
  const int leading_zeros =
      magnitude.high != 0 ? std::countl_zero(magnitude.high) : 64 + std::countl_zero(magnitude.low);
  // Normalise so that the top bit is bit 127; no bit is lost.
  std::uint64_t high;
  std::uint64_t low;
  if (leading_zeros >= 64) {
    high = magnitude.low << (leading_zeros - 64);
    low = 0;
  } else if (leading_zeros == 0) {
    high = magnitude.high;
    low = magnitude.low;
  } else {
    high = (magnitude.high << leading_zeros) | (magnitude.low >> (64 - leading_zeros));
    low = magnitude.low << leading_zeros;
  }
  // high is the top 64 bits of magnitude × 2^leading_zeros, so its unit is 2^(exponent -
  // leading_zeros + 64). Example: magnitude 1, exponent 0 gives leading_zeros 127, high 2^63,
  // result_exponent -63, the value 1.
  std::int32_t result_exponent = exponent - leading_zeros + 64;
  const bool above_half = (low & top_bit) != 0;
  const bool beyond_half = (low << 1) != 0;
  if (above_half && (beyond_half || (high & 1) != 0)) {
    ++high;
    // All ones rounded up wrap to zero: the value became 2^64 units, kept as the top bit with the
    // exponent one higher.
    if (high == 0) {
      high = top_bit;
      ++result_exponent;
    }
  }
  return {ExtendedNumber::Kind::finite, negative, result_exponent, high};
}

}  // namespace

ExtendedNumber from_double(double value) {
  const std::uint64_t bits = bits_of(value);
  const bool negative = (bits & sign_bit) != 0;
  const std::int32_t biased = biased_exponent(bits);
  const std::uint64_t fraction = bits & fraction_bits;
  // An all-ones exponent field: a zero fraction is infinity, anything else a NaN, whose fraction
  // is kept with the quiet bit forced on so that to_double writes the same bits back.
  if (biased == infinite_exponent) {
    if (fraction == 0) return infinity(negative);
    return {ExtendedNumber::Kind::nan, negative, 0, fraction | quiet_bit};
  }
  if (biased == 0) {
    if (fraction == 0) return zero(negative);
    // Subnormal: the value is fraction × 2^-1074. Shifting the fraction up by its leading zeros
    // sets bit 63, and the exponent drops by the same count.
    const int leading_zeros = std::countl_zero(fraction);
    return {ExtendedNumber::Kind::finite, negative, -1074 - leading_zeros,
            fraction << leading_zeros};
  }
  // Normal: the implicit one joins the fraction, which moves up by bits_below_double while the
  // exponent moves down by as much, so the value is unchanged.
  return {ExtendedNumber::Kind::finite, negative,
          biased - exponent_bias - fraction_width - bits_below_double,
          (fraction | implicit_bit) << bits_below_double};
}

double to_double(const ExtendedNumber& value) {
  const std::uint64_t sign = value.negative ? sign_bit : 0;
  switch (value.kind) {
    case ExtendedNumber::Kind::zero:
      return from_bits(sign);
    case ExtendedNumber::Kind::infinity:
      return from_bits(sign | exponent_bits);
    case ExtendedNumber::Kind::nan:
      return from_bits(sign | exponent_bits | value.significand);
    case ExtendedNumber::Kind::finite:
      break;
  }
  // The power of two of the leading bit.
  const std::int32_t leading_exponent = value.exponent + 63;
  // A leading bit above 2^exponent_bias lies past every finite double, so the result is infinity.
  if (leading_exponent > exponent_bias) return from_bits(sign | exponent_bits);
  if (leading_exponent >= -1022) {
    std::uint64_t significand = value.significand >> bits_below_double;
    const std::uint64_t dropped = value.significand & below_double_mask;
    std::int32_t exponent = leading_exponent;
    if (dropped > below_double_half || (dropped == below_double_half && (significand & 1) != 0)) {
      ++significand;
      // A carry out of 53 bits gives 2^53: it is halved and the exponent raised, which can itself
      // overflow to infinity.
      if (significand == (implicit_bit << 1)) {
        significand >>= 1;
        ++exponent;
        if (exponent > exponent_bias) return from_bits(sign | exponent_bits);
      }
    }
    return from_bits(sign | exponent_field(exponent + exponent_bias) |
                     (significand & fraction_bits));
  }
  // Subnormal: round onto multiples of 2^-1074. A carry into bit 52 yields
  // the smallest normal number, which the same bit pattern encodes.
  const std::int32_t shift = -1074 - value.exponent;
  // The whole value then lies below 2^-1075, under half the smallest subnormal, so it rounds to a
  // signed zero.
  if (shift > 64) return from_bits(sign);
  if (shift == 64) {
    // The value lies in [2^-1075, 2^-1074); exactly 2^-1075 ties to zero.
    return from_bits(sign | ((value.significand << 1) != 0 ? 1u : 0u));
  }
  std::uint64_t significand = value.significand >> shift;
  const std::uint64_t dropped = value.significand & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (dropped > half || (dropped == half && (significand & 1) != 0)) ++significand;
  return from_bits(sign | significand);
}

ExtendedNumber product(const ExtendedNumber& a, const ExtendedNumber& b) {
  if (is_nan(a) || is_nan(b)) return chosen_nan(a, b);
  const bool negative = a.negative != b.negative;
  using Kind = ExtendedNumber::Kind;
  if (a.kind == Kind::infinity || b.kind == Kind::infinity) {
    if (a.kind == Kind::zero || b.kind == Kind::zero) return default_nan();
    return infinity(negative);
  }
  if (a.kind == Kind::zero || b.kind == Kind::zero) return zero(negative);
  // Two normalised significands give a 127- or 128-bit product, which rounded renormalises; the
  // exponents simply add.
  return rounded(negative, multiply(a.significand, b.significand), a.exponent + b.exponent);
}

ExtendedNumber sum(const ExtendedNumber& a, const ExtendedNumber& b) {
  if (is_nan(a) || is_nan(b)) return chosen_nan(a, b);
  using Kind = ExtendedNumber::Kind;
  if (a.kind == Kind::infinity) {
    if (b.kind == Kind::infinity && a.negative != b.negative) return default_nan();
    return a;
  }
  if (b.kind == Kind::infinity) return b;
  if (a.kind == Kind::zero) {
    // Zeros of opposite signs add up to +0 when rounding to nearest.
    if (b.kind == Kind::zero) return zero(a.negative && b.negative);
    return b;
  }
  if (b.kind == Kind::zero) return a;

  // Normalised significands make the larger exponent the larger magnitude; with equal exponents
  // the significands decide, so the subtraction below never goes negative.
  const bool a_larger =
      a.exponent != b.exponent ? a.exponent > b.exponent : a.significand >= b.significand;
  const ExtendedNumber& larger = a_larger ? a : b;
  const ExtendedNumber& smaller = a_larger ? b : a;
  // 62 bits of room below each significand: enough for the rounding to see
  // the exact result through the sticky bit.
  const Uint128 larger_scaled{larger.significand >> 2, larger.significand << 62};
  const Uint128 smaller_scaled =
      shift_right_sticky({smaller.significand >> 2, smaller.significand << 62},
                         static_cast<int>(std::min<std::int64_t>(
                             std::int64_t{larger.exponent} - smaller.exponent, 128)));
  const Uint128 total = larger.negative == smaller.negative
                            ? add(larger_scaled, smaller_scaled)
                            : subtract(larger_scaled, smaller_scaled);
  return rounded(larger.negative, total, larger.exponent - 62);
}

ExtendedNumber negated(ExtendedNumber value) {
  if (!is_nan(value)) value.negative = !value.negative;
  return value;
}

}  // namespace abacus::extended
