/*
 * Exact reference conversions built on GMP integers. `to_number` turns `NumberParts` into a digit
 * string times a power of ten and hands the exact ratio to `nearest_double`. That function
 * searches for a binary exponent that puts the quotient's integer part in [2^52, 2^53), then
 * rounds on the remainder. In the other direction, `exact_decimal` expands a double exactly
 * through significand × 5^k / 10^k. `to_text` rounds that expansion to 17 digits and then to
 * `precision`, and lays it out the way "%g" does with a three-digit exponent.
 */
#include "number_reference.h"

#include <gmpxx.h>

#include <cmath>
#include <limits>

namespace abacus::reference {

namespace {

// Adds one to a string of decimal digits; "999" becomes "1000".
std::string increment(std::string digits) {
  // Counting down with `i-- > 0` reaches index 0 without `size_t` underflow. Each trailing 9
  // becomes 0 and the carry moves left; if every digit was 9, a leading 1 is added (an empty
  // string becomes "1").
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return digits;
}

mpz_class power(unsigned long base, unsigned long exponent) {
  mpz_class result;
  mpz_ui_pow_ui(result.get_mpz_t(), base, exponent);
  return result;
}

// numerator / denominator (positive) to the nearest double, ties toward zero.
double nearest_double(const mpz_class& numerator, const mpz_class& denominator) {
  // Pick e so that 2^52 <= value / 2^e < 2^53, but not below the subnormal grid.
  long e = static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 2)) - 53;
  // Returns floor(value / 2^exponent) and leaves 2·remainder − divisor in `remainder`: negative
  // means below half a unit, zero exactly half, positive above.
  auto scaled = [&](long exponent, mpz_class& remainder) {
    mpz_class top = numerator;
    mpz_class bottom = denominator;
    if (exponent < 0) top <<= static_cast<mp_bitcnt_t>(-exponent);
    if (exponent > 0) bottom <<= static_cast<mp_bitcnt_t>(exponent);
    mpz_class quotient;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), top.get_mpz_t(), bottom.get_mpz_t());
    remainder = remainder * 2 - bottom;  // sign says below, at or above half
    return quotient;
  };
  const mpz_class low = mpz_class(1) << 52;
  const mpz_class high = mpz_class(1) << 53;
  mpz_class remainder;
  mpz_class quotient;
  long used = 0;
  // The bit-length estimate can be off by one either way, so the loop steps `e` until the quotient
  // fits. It is clamped at -1074 so that subnormals keep a quotient below 2^52 instead of
  // searching further down.
  for (;;) {
    used = std::max(e, -1074L);
    quotient = scaled(used, remainder);
    if (quotient >= high) {
      e = used + 1;
    } else if (quotient < low && used > -1074) {
      e = used - 1;
    } else {
      break;
    }
  }
  // Only a remainder strictly above half rounds up; an exact tie keeps the truncated quotient,
  // which is the tie toward zero. A quotient that becomes 2^53 here is still exact in a double.
  if (remainder > 0) ++quotient;
  // ldexp is exact here, and overflows to infinity past the largest double.
  return std::ldexp(quotient.get_d(), static_cast<int>(used));
}

}  // namespace

std::string NumberParts::text() const {
  std::string result = negative ? "-" : "";
  result += integer_digits;
  if (has_point) result += joined({".", fraction_digits});
  if (!exponent.empty()) result += joined({"e", exponent});
  return result;
}

double to_number(const NumberParts& parts) {
  const double sign = parts.negative ? -1.0 : 1.0;
  std::string digits = parts.integer_digits + parts.fraction_digits;
  const std::size_t first = digits.find_first_not_of('0');
  // `sign * 0.0` keeps the sign, so "-0" reads as -0.0.
  if (first == std::string::npos) return sign * 0.0;
  // value = 0.significant × 10^scale
  long scale = static_cast<long>(parts.integer_digits.size()) - static_cast<long>(first);
  std::string significant = digits.substr(first);
  // Beyond 24 digits, only the 25th digit decides rounding. If the carry lengthens the string (24
  // nines followed by '5' becomes 1 and 24 zeros), the last zero is dropped and the decimal scale
  // grows by one.
  if (significant.size() > 24) {
    const bool up = significant[24] >= '5';
    significant.resize(24);
    if (up) {
      significant = increment(significant);
      if (significant.size() > 24) {
        ++scale;
        significant.resize(24);
      }
    }
  }
  significant.erase(significant.find_last_not_of('0') + 1);

  long exponent = 0;
  if (!parts.exponent.empty()) {
    const bool negative = parts.exponent[0] == '-';
    std::string magnitude =
        parts.exponent.substr(parts.exponent[0] == '-' || parts.exponent[0] == '+');
    magnitude.erase(0, magnitude.find_first_not_of('0'));
    // An exponent of more than four digits, or above 5201, saturates at 5201. This keeps `stol`
    // within range and lets the ±5200 limits below decide overflow to infinity or underflow to
    // zero.
    exponent =
        magnitude.size() > 4 ? 5201 : std::min(5201L, magnitude.empty() ? 0 : std::stol(magnitude));
    if (negative) exponent = -exponent;
  }
  // value = significant × 10^power_of_ten. For "12.5": digits are "125", scale is 2, and the power
  // is 2 + 0 − 3 = −1, giving 125 / 10.
  const long power_of_ten = scale + exponent - static_cast<long>(significant.size());
  // Past these bounds the value is far outside the double range even with 24 digits, so the result
  // is infinity or zero without any big-number work.
  if (power_of_ten > 5200) return sign * std::numeric_limits<double>::infinity();
  if (power_of_ten < -5200) return sign * 0.0;
  const mpz_class integer(significant);
  if (power_of_ten >= 0) {
    return sign * nearest_double(integer * power(10, static_cast<unsigned long>(power_of_ten)), 1);
  }
  return sign * nearest_double(integer, power(10, static_cast<unsigned long>(-power_of_ten)));
}

std::string exact_decimal(std::uint64_t significand, long exponent) {
  // Built from 32-bit halves: unsigned long, GMP's widest type, is 32 bits
  // on Windows.
  mpz_class integer(static_cast<unsigned long>(significand >> 32));
  integer <<= 32;
  integer += static_cast<unsigned long>(significand & 0xFFFFFFFFu);
  if (exponent >= 0) return mpz_class(integer << static_cast<mp_bitcnt_t>(exponent)).get_str();
  // significand × 5^k / 10^k
  const auto k = static_cast<unsigned long>(-exponent);
  // Dividing by 2^k equals multiplying by 5^k and dividing by 10^k, so the expansion has exactly k
  // fraction digits.
  std::string digits = mpz_class(integer * power(5, k)).get_str();
  // Zeros are padded so at least one digit stays before the point. For significand 1 and exponent
  // -1, "5" becomes "05" and then "0.5".
  if (digits.size() <= k) digits.insert(0, k - digits.size() + 1, '0');
  digits.insert(digits.end() - static_cast<long>(k), '.');
  return digits;
}

std::string exact_decimal(double value) {
  int exponent = 0;
  // `frexp` gives a fraction in [0.5, 1), so fraction × 2^53 is an integer below 2^53, and the
  // result is exact for subnormals too.
  const double fraction = std::frexp(std::fabs(value), &exponent);
  // |value| = significand × 2^(exponent - 53), significand below 2^53
  return exact_decimal(static_cast<std::uint64_t>(std::ldexp(fraction, 53)), exponent - 53L);
}

std::string to_text(double value, int precision) {
  // -0 == 0, so both zeros come back as an unsigned "0".
  if (value == 0) return "0";
  // Digits d1 d2 ... and point with |value| = 0.d1 d2 ... × 10^point.
  std::string expansion = exact_decimal(value);
  const std::size_t dot = expansion.find('.');
  // Example: 0.015625 expands to "0.015625", so `point` starts at 1. Dropping the point and two
  // leading zeros leaves digits "15625" with `point` −1, which is 0.15625 × 10^−1.
  long point = static_cast<long>(dot == std::string::npos ? expansion.size() : dot);
  if (dot != std::string::npos) expansion.erase(dot, 1);
  const std::size_t first = expansion.find_first_not_of('0');
  point -= static_cast<long>(first);
  std::string digits = expansion.substr(first);

  // A carry that lengthens the digits (for example "99" rounded up) is cut back to `keep` digits,
  // and the decimal point moves one place right.
  auto round_half_up = [&](std::size_t keep) {
    if (digits.size() <= keep) return;
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) digits = increment(digits);
    if (digits.size() > keep) {
      digits.resize(keep);
      ++point;
    }
  };
  // Rounding twice can differ from a single rounding: an expansion whose digit after `precision`
  // is 4, followed by nines up to the 17th digit, rounds up at 17 digits and then rounds up again
  // at `precision`.
  round_half_up(17);
  digits.erase(digits.find_last_not_of('0') + 1);
  round_half_up(static_cast<std::size_t>(precision));
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string text = std::signbit(value) ? "-" : "";
  const long leading = point - 1;
  // The "%g" rule. For 1234567 at precision 6, `leading` is 6 ≥ 6, giving "1.23457e+006"; for
  // 0.00001, `leading` is −5 < −4, giving "1e-005".
  if (leading < -4 || leading >= precision) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += joined({".", std::string_view(digits).substr(1)});
    const std::string magnitude = std::to_string(std::labs(leading));
    text += leading < 0 ? "e-" : "e+";
    text += std::string(3 - std::min<std::size_t>(3, magnitude.size()), '0') + magnitude;
  } else if (point <= 0) {
    text += joined({"0.", std::string(static_cast<std::size_t>(-point), '0'), digits});
  } else {
    const auto whole = static_cast<std::size_t>(point);
    // When the integer part is longer than the digits, zeros are padded: digits "12" with `point`
    // 4 give "1200".
    if (digits.size() <= whole) {
      text += digits + std::string(whole - digits.size(), '0');
    } else {
      text += joined(
          {std::string_view(digits).substr(0, whole), ".", std::string_view(digits).substr(whole)});
    }
  }
  return text;
}

}  // namespace abacus::reference
