#include "field_model/decimal_conversion.h"

#include "field_model/platform_features.h"

#if !ABACUS_HAS_FLOATING_FROM_CHARS
#include <fast_float/fast_float.h>

#include <cmath>
#endif
#if !ABACUS_HAS_FLOATING_TO_CHARS
#include <dragonbox/dragonbox.h>

#include <cstdint>
#include <cstdio>
#endif

namespace abacus::decimal_conversion {

namespace {

#if !ABACUS_HAS_FLOATING_FROM_CHARS
bool has_nonzero_digit(const char* first, const char* last) {
  for (; first != last && *first != 'e' && *first != 'E'; ++first) {
    if (*first >= '1' && *first <= '9') return true;
  }
  return false;
}
#endif

#if !ABACUS_HAS_FLOATING_TO_CHARS
// "e", the exponent's sign and at least two of its digits, as to_chars
// writes them.
char* write_exponent(char* out, int exponent) {
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) *out++ = '0';
  return std::to_chars(out, out + 3, magnitude).ptr;
}
#endif

}  // namespace

std::from_chars_result read(const char* first, const char* last, double& value) {
#if ABACUS_HAS_FLOATING_FROM_CHARS
  return std::from_chars(first, last, value);
#else
  // fast_float reads as from_chars does, but gives the infinity or the zero
  // where from_chars reports the range.
  double nearest = 0;
  const auto [end, error] = fast_float::from_chars(first, last, nearest);
  if (error != std::errc{}) return {end, error};
  if (std::isinf(nearest) || (nearest == 0 && has_nonzero_digit(first, end))) {
    return {end, std::errc::result_out_of_range};
  }
  value = nearest;
  return {end, std::errc{}};
#endif
}

std::to_chars_result write_shortest(char* first, char* last, double value) {
#if ABACUS_HAS_FLOATING_TO_CHARS
  return std::to_chars(first, last, value, std::chars_format::scientific);
#else
  // Dragonbox finds the digits by the rules that to_chars follows.
  const auto shortest = jkj::dragonbox::to_decimal(value, jkj::dragonbox::policy::sign::ignore);
  char digits[20] = {};
  const char* const digits_end =
      std::to_chars(digits, digits + sizeof digits, shortest.significand).ptr;
  const int count = static_cast<int>(digits_end - digits);
  // d.ddd, e, sign and up to three exponent digits.
  if (last - first < count + 6) return {last, std::errc::value_too_large};
  char* out = first;
  *out++ = digits[0];
  if (count > 1) {
    *out++ = '.';
    for (int i = 1; i < count; ++i) *out++ = digits[i];
  }
  return {write_exponent(out, shortest.exponent + count - 1), std::errc{}};
#endif
}

std::to_chars_result write_rounded(char* first, char* last, double value, int decimals) {
#if ABACUS_HAS_FLOATING_TO_CHARS
  return std::to_chars(first, last, value, std::chars_format::scientific, decimals);
#else
  // The C library's printf writes the exact value rounded to nearest, ties
  // to even (musl's, which Emscripten brings, as glibc's), with the
  // locale's decimal point, which becomes '.'.
  const int length =
      std::snprintf(first, static_cast<std::size_t>(last - first), "%.*e", decimals, value);
  if (length < 0 || length >= last - first) return {last, std::errc::value_too_large};
  const char* const end = first + length;
  const char* in = first + 1;
  while (in != end && *in != 'e' && (*in < '0' || *in > '9')) ++in;
  char* out = first + 1;
  if (in != out) *out++ = '.';
  while (in != end) *out++ = *in++;
  return {out, std::errc{}};
#endif
}

}  // namespace abacus::decimal_conversion
