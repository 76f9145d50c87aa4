#include "field_model/arithmetic.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "field_model/arithmetic_environment.h"
#include "field_model/double_bits.h"
#include "field_model/extended_number.h"
#include "field_model/platform_features.h"

namespace abacus {
namespace {

using namespace double_bits;

// The fast paths below answer most operations without the extended model and
// return false whenever they cannot be sure; the extended model then answers.

// Both operands and the result normal: the exact integer product of the
// significands, rounded to 64 bits and then to 53.
bool try_product(double a, double b, double& result) {
  const std::uint64_t a_bits = bits_of(a);
  const std::uint64_t b_bits = bits_of(b);
  const std::int32_t a_exponent = biased_exponent(a_bits);
  const std::int32_t b_exponent = biased_exponent(b_bits);
  if (a_exponent == 0 || a_exponent == infinite_exponent || b_exponent == 0 ||
      b_exponent == infinite_exponent) {
    return false;
  }
  const extended::Uint128 product = extended::multiply((a_bits & fraction_bits) | implicit_bit,
                                                       (b_bits & fraction_bits) | implicit_bit);
  // The product has 105 or 106 bits; bring its top bit to bit 127.
  const int long_product = static_cast<int>(product.high >> 41);
  const int shift = 23 - long_product;
  std::uint64_t leading = (product.high << shift) | (product.low >> (64 - shift));
  const std::uint64_t below = product.low << shift;
  std::int32_t exponent = a_exponent + b_exponent - exponent_bias + long_product;
  // Ties to even: an odd value sitting exactly on the half rounds up, which
  // (below | odd) > half expresses without a branch.
  leading += (below | (leading & 1)) > sign_bit ? 1 : 0;
  if (leading == 0) {
    // 2^105 - 2x² can carry out of 64 bits.
    leading = sign_bit;
    ++exponent;
  }
  std::uint64_t significand = leading >> bits_below_double;
  significand += ((leading & below_double_mask) | (significand & 1)) > below_double_half ? 1 : 0;
  if (significand == (implicit_bit << 1)) {
    significand = implicit_bit;
    ++exponent;
  }
  if (exponent < 1 || exponent >= infinite_exponent) return false;
  result = from_bits(((a_bits ^ b_bits) & sign_bit) | exponent_field(exponent) |
                     (significand & fraction_bits));
  return true;
}

#if ABACUS_DOUBLE_ROUNDS_ONCE

// The hardware product is the exact product rounded once. Rounding it to 64
// bits first changes that only when the 64-bit rounding lands on a tie
// between two doubles, which needs the 11 bits below the double's last bit to
// be 0x3FF or 0x400 beforehand. With both significands brought to the top of
// 64 bits, `high` holds those 11 bits at its bottom (product at or above
// 2^127) or the top 10 of them (below 2^127): ((high + 1) & 0x1FE) == 0
// covers both layouts. A subnormal operand has no implicit bit; results at or
// above 2^-1021 are normal whichever way they round.
bool try_product_rounded_once(double a, double b, double& result) {
  const std::uint64_t a_bits = bits_of(a);
  const std::uint64_t b_bits = bits_of(b);
  const extended::Uint128 full_product = extended::multiply(
      (a_bits << bits_below_double) | sign_bit, (b_bits << bits_below_double) | sign_bit);
  const std::uint64_t high = full_product.high;
  const double product = a * b;
  const std::uint64_t magnitude = bits_of(product) & magnitude_bits;
  const bool normal_operands = (a_bits & exponent_bits) != 0 && (b_bits & exponent_bits) != 0;
  const bool normal_result = magnitude - exponent_field(2) < exponent_bits - exponent_field(2);
  // A product that fits in 64 bits, as a price times a small whole quantity
  // does, is not moved by the 64-bit rounding at all.
  const bool away_from_a_tie = ((high + 1) & 0x1FE) != 0 || full_product.low == 0;
  if (!(normal_operands && normal_result && away_from_a_tie)) return false;
  result = product;
  return true;
}

// Operands below 2^1000 cannot overflow the error-free sums below; NaNs and
// infinities compare above it too. Results at or above 2^-960 keep the
// margins below normal numbers.
constexpr std::uint64_t largest_safe_operand = exponent_field(1000 + exponent_bias);
constexpr std::uint64_t smallest_safe_result = exponent_field(-960 + exponent_bias);

// Knuth's 2Sum: sum + error is exactly a + b.
double sum_error(double a, double b, double sum) {
  const double b_part = sum - a;
  return (a - (sum - b_part)) + (b - b_part);
}

// The exact result is sum + error plus at most `uncertainty` steps of the
// double grid around `sum`. Double rounding can differ from rounding once
// only when the value lies within a 64-bit step of a tie, that is when
// |error| is close to half a step. Away from that, `sum` is the answer.
bool settled(double sum, double error, double uncertainty, double& result) {
  const std::uint64_t sum_bits = bits_of(sum);
  const std::uint64_t sum_magnitude = sum_bits & magnitude_bits;
  if (sum_magnitude < smallest_safe_result || sum_magnitude >= largest_safe_operand) return false;
  // Below a power of two the steps halve; leave that case to the extended model.
  if ((sum_bits & fraction_bits) == 0) return false;
  const double step = from_bits((sum_bits & exponent_bits) - exponent_field(fraction_width));
  if (std::fabs(std::fabs(error) - 0.5 * step) <= uncertainty * step) return false;
  result = sum;
  return true;
}

// Normal operands whose exponents lie at most 10 apart are whole numbers of
// the smaller one's steps, below 2^63 of them, and so is their exact sum,
// below 2^64: the 64-bit rounding keeps it whole, so the hardware sum,
// rounded once, is the answer.
bool try_sum_close_exponents(double a, double b, double& result) {
  const std::int32_t a_exponent = biased_exponent(bits_of(a));
  const std::int32_t b_exponent = biased_exponent(bits_of(b));
  if (a_exponent != 0 && a_exponent != infinite_exponent && b_exponent != 0 &&
      b_exponent != infinite_exponent && std::abs(a_exponent - b_exponent) <= 10) {
    result = a + b;
    return true;
  }
  return false;
}

bool try_sum(double a, double b, double& result) {
  if (std::max(bits_of(a) & magnitude_bits, bits_of(b) & magnitude_bits) >= largest_safe_operand) {
    return false;
  }
  const double sum = a + b;
  const double error = sum_error(a, b, sum);
  if (error == 0) {
    result = sum;
    return true;
  }
  // The 64-bit rounding moves the value by at most 2^-12 steps.
  return settled(sum, error, 0x1p-10, result);
}

// Exponents at most 8 apart, the smallest operand between 2^-970 and 2^969:
// each operand is a whole number of steps of the smallest operand's binade,
// below 2^61 of them, so a + b and a + b + c are whole numbers below 2^63 steps.
// Both 64-bit roundings keep them exact, and converting the whole number to
// a double rounds it once, ties to even. Scaling by powers of two is exact
// here: the steps are normal numbers and the result stays below 2^981.
bool try_sum3_close_exponents(double a, double b, double c, double& result) {
  const std::uint64_t a_magnitude = bits_of(a) & magnitude_bits;
  const std::uint64_t b_magnitude = bits_of(b) & magnitude_bits;
  const std::uint64_t c_magnitude = bits_of(c) & magnitude_bits;
  const std::uint64_t smallest = std::min({a_magnitude, b_magnitude, c_magnitude}) & exponent_bits;
  const std::uint64_t largest = std::max({a_magnitude, b_magnitude, c_magnitude});
  constexpr std::uint64_t lowest = exponent_field(fraction_width + 1);
  constexpr std::uint64_t highest = exponent_field(969 + exponent_bias);
  if (smallest - lowest > highest - lowest || largest >= smallest + exponent_field(9)) {
    return false;
  }
  // 2^(1075 - e) and 2^(e - 1075) for the smallest biased exponent e.
  const double to_steps = from_bits(exponent_field(2 * exponent_bias + fraction_width) - smallest);
  const double step = from_bits(smallest - exponent_field(fraction_width));
  const std::int64_t total = static_cast<std::int64_t>(a * to_steps) +
                             static_cast<std::int64_t>(b * to_steps) +
                             static_cast<std::int64_t>(c * to_steps);
  result = static_cast<double>(total) * step;
  return true;
}

// (a + b) + c with an extended partial sum. The exact a + b + c is
// first + first_error + second_error; the partial sum's 64-bit rounding adds
// at most 2^-64 |first|, which stays below 2^-9 steps of the result while
// |first| <= 4 |result|, with the final 64-bit rounding well within 2^-8.
bool try_sum3(double a, double b, double c, double& result) {
  const std::uint64_t largest_operand = std::max(
      {bits_of(a) & magnitude_bits, bits_of(b) & magnitude_bits, bits_of(c) & magnitude_bits});
  if (largest_operand >= largest_safe_operand) return false;
  const double first = a + b;
  const double first_error = sum_error(a, b, first);
  const double second = first + c;
  const double second_error = sum_error(first, c, second);
  const double errors = first_error + second_error;
  // Adding a +0 would turn a -0 into +0.
  const double total = errors == 0 ? second : second + errors;
  if (total == 0) {
    if (errors != 0) return false;
    // a + b + c is exactly zero, and `second` has the sign that IEEE gives it.
    result = total;
    return true;
  }
  if (std::fabs(first) > 4 * std::fabs(total)) return false;
  const double total_error = errors == 0 ? 0.0 : sum_error(second, errors, total);
  if (total_error == 0 && (bits_of(total) & magnitude_bits) >= smallest_safe_result) {
    result = total;
    return true;
  }
  return settled(total, total_error, 0x1p-8, result);
}

#else

// Where doubles are evaluated at a wider precision, neither the hardware
// results nor the error-free sums are rounded as the fast paths above
// assume; the integer product and the extended model answer.
bool try_product_rounded_once(double, double, double&) {
  return false;
}
bool try_sum_close_exponents(double, double, double&) {
  return false;
}
bool try_sum(double, double, double&) {
  return false;
}
bool try_sum3_close_exponents(double, double, double, double&) {
  return false;
}
bool try_sum3(double, double, double, double&) {
  return false;
}

#endif

// What the first fast path leaves: the slower fast paths, then the extended
// model. Kept out of line so that the first fast path needs no stack frame.
[[gnu::noinline]] double product_beyond_rounding_once(double a, double b) {
  double result;
  if (try_product(a, b, result)) return result;
  return extended::to_double(extended::product(extended::from_double(a), extended::from_double(b)));
}

[[gnu::noinline]] double sum_beyond_close_exponents(double a, double b) {
  double result;
  if (try_sum(a, b, result)) return result;
  return extended::to_double(extended::sum(extended::from_double(a), extended::from_double(b)));
}

// Subtracting a NaN passes it on unchanged, unlike adding its negation.
[[gnu::noinline]] double difference_beyond_close_exponents(double a, double b) {
  double result;
  if (try_sum(a, -b, result)) return result;
  return extended::to_double(
      extended::sum(extended::from_double(a), extended::negated(extended::from_double(b))));
}

[[gnu::noinline]] double sum3_beyond_close_exponents(double a, double b, double c) {
  double result;
  if (try_sum3(a, b, c, result)) return result;
  const extended::ExtendedNumber partial =
      extended::sum(extended::from_double(a), extended::from_double(b));
  return extended::to_double(extended::sum(partial, extended::from_double(c)));
}

}  // namespace

namespace portable {

double mul(double a, double b) {
  double result;
  if (try_product_rounded_once(a, b, result)) return result;
  return product_beyond_rounding_once(a, b);
}

double add(double a, double b) {
  double result;
  if (try_sum_close_exponents(a, b, result)) return result;
  return sum_beyond_close_exponents(a, b);
}

double sub(double a, double b) {
  double result;
  if (try_sum_close_exponents(a, -b, result)) return result;
  return difference_beyond_close_exponents(a, b);
}

double sum3(double a, double b, double c) {
  double result;
  if (try_sum3_close_exponents(a, b, c, result)) return result;
  return sum3_beyond_close_exponents(a, b, c);
}

}  // namespace portable

#if ABACUS_HAS_NATIVE_X87
// long double is the x87 80-bit format here. With the unit at a 64-bit
// significand and round to nearest, which reset_arithmetic_environment
// ensures, each operation rounds once to 64 bits and the conversion to
// double rounds a second time.
namespace native {

double mul(double a, double b) {
  assert(arithmetic_environment_is_ready());
  return static_cast<double>(static_cast<long double>(a) * static_cast<long double>(b));
}

double add(double a, double b) {
  assert(arithmetic_environment_is_ready());
  return static_cast<double>(static_cast<long double>(a) + static_cast<long double>(b));
}

double sub(double a, double b) {
  assert(arithmetic_environment_is_ready());
  return static_cast<double>(static_cast<long double>(a) - static_cast<long double>(b));
}

double sum3(double a, double b, double c) {
  assert(arithmetic_environment_is_ready());
  const long double partial = static_cast<long double>(a) + static_cast<long double>(b);
  return static_cast<double>(partial + static_cast<long double>(c));
}

}  // namespace native
#endif

#if ABACUS_HAS_NATIVE_X87
namespace chosen = native;
#else
namespace chosen = portable;
#endif

double mul(double a, double b) {
  return chosen::mul(a, b);
}
double add(double a, double b) {
  return chosen::add(a, b);
}
double sub(double a, double b) {
  return chosen::sub(a, b);
}
double sum3(double a, double b, double c) {
  return chosen::sum3(a, b, c);
}

}  // namespace abacus
