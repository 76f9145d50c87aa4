#include "field_model/number_text.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <limits>

#include "field_model/decimal_conversion.h"
#include "field_model/double_bits.h"
#include "field_model/number_exactness.h"
#include "field_model/number_folding.h"
#include "field_model/platform_features.h"

namespace abacus {

namespace {

using double_bits::bits_of;
using double_bits::from_bits;

// Digits beyond the 24th are rounded away, looking at the 25th alone.
constexpr int kKeptDigits = 24;
constexpr int kLookedAtDigits = kKeptDigits + 1;
// An exponent part above this reads as kExponentLimit + 1.
constexpr int kExponentLimit = 5200;

// The significant digits of a mantissa as it is read: the first 25 are kept,
// the rest only counted. The value is 0.d1 d2 d3 ... × 10^scale.
class SignificantDigits {
 public:
  void add_integer_digit(int digit) {
    if (count_ == 0 && digit == 0) return;
    keep(digit);
    ++scale_;
  }

  void add_fraction_digit(int digit) {
    if (count_ == 0 && digit == 0) {
      --scale_;
      return;
    }
    keep(digit);
  }

  bool all_zero() const { return count_ == 0; }

  // Rounds to 24 digits (half up on the 25th) and drops trailing zeros.
  void round() {
    kept_ = static_cast<int>(std::min<std::int64_t>(count_, kKeptDigits));
    if (count_ > kKeptDigits && digits_[kKeptDigits] >= 5) {
      int position = kKeptDigits - 1;
      while (position >= 0 && digits_[position] == 9) digits_[position--] = 0;
      if (position < 0) {
        digits_[0] = 1;
        ++scale_;
      } else {
        ++digits_[position];
      }
    }
    while (kept_ > 1 && digits_[kept_ - 1] == 0) --kept_;
  }

  int kept() const { return kept_; }
  int digit(int index) const { return digits_[index]; }
  std::int64_t scale() const { return scale_; }

 private:
  void keep(int digit) {
    if (count_ < kLookedAtDigits) digits_[count_] = static_cast<std::uint8_t>(digit);
    ++count_;
  }

  std::uint8_t digits_[kLookedAtDigits] = {};
  std::int64_t count_ = 0;
  std::int64_t scale_ = 0;
  int kept_ = 0;
};

bool is_digit(int character) {
  return character >= '0' && character <= '9';
}

bool is_space(int character) {
  return character == ' ' || (character >= '\t' && character <= '\r');
}

bool is_exponent_letter(int character) {
  return character == 'e' || character == 'E' || character == 'd' || character == 'D';
}

// The significand and exponent of a finite positive double: value = m × 2^e.
struct BinaryParts {
  std::uint64_t significand;
  int exponent;
};

BinaryParts binary_parts(std::uint64_t bits) {
  const int biased = double_bits::biased_exponent(bits);
  const std::uint64_t fraction = bits & double_bits::fraction_bits;
  if (biased == 0) return {fraction, -1074};
  return {fraction | double_bits::implicit_bit,
          biased - double_bits::exponent_bias - double_bits::fraction_width};
}

// The reading breaks ties to even; a value exactly halfway between `nearest`
// and its neighbour toward zero belongs to the neighbour. A tie only lands
// away from zero when that side is even.
double break_tie_toward_zero(double nearest, const SignificantDigits& digits,
                             int decimal_exponent) {
  const std::uint64_t bits = bits_of(nearest);
  if (bits == 0 || (bits & 1) != 0) return nearest;
  // 24 digits stay below 10^24, well inside 128 bits; the first 19 fit in 64.
  std::uint64_t leading = 0;
  int index = 0;
  for (; index < digits.kept() && index < 19; ++index) {
    leading = leading * 10 + static_cast<std::uint64_t>(digits.digit(index));
  }
  extended::Uint128 decimal{0, leading};
  for (; index < digits.kept(); ++index) {
    detail::multiply_add(decimal, 10, static_cast<std::uint64_t>(digits.digit(index)));
  }
  BinaryParts upper = binary_parts(bits);
  BinaryParts lower = binary_parts(bits - 1);
  // Bring both onto the finer grid (they differ only at a binade boundary).
  if (upper.exponent > lower.exponent) {
    upper.significand <<= upper.exponent - lower.exponent;
    upper.exponent = lower.exponent;
  }
  const std::uint64_t midpoint = upper.significand + lower.significand;
  if (detail::decimal_equals_binary(decimal, decimal_exponent, midpoint, lower.exponent - 1)) {
    return from_bits(bits - 1);
  }
  return nearest;
}

// Exact powers of ten that a double holds.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kLargestExactInteger = double_bits::implicit_bit << 1;

// The positive double nearest digits × 10^exponent, ties toward zero.
double nearest_double(const SignificantDigits& digits, int exponent) {
  const int count = digits.kept();
  if (count <= 15 && exponent >= -22 && exponent <= 22) {
    // Below 2^53 the integer is exact, and one correctly rounded division by
    // an exact power of ten cannot land on a tie (a dyadic quotient would be
    // a double already). Where the quotient is rounded twice, the full
    // reading answers instead. The product below is exact everywhere.
    std::uint64_t integer = 0;
    for (int i = 0; i < count; ++i) integer = integer * 10 + digits.digit(i);
    if (exponent < 0) {
      if constexpr (platform::double_rounds_once) {
        return static_cast<double>(integer) / kExactPowersOfTen[-exponent];
      }
    } else if (exponent <= 15 &&
               integer <=
                   kLargestExactInteger / static_cast<std::uint64_t>(kExactPowersOfTen[exponent])) {
      return static_cast<double>(integer) * kExactPowersOfTen[exponent];
    }
  }

  char text[kKeptDigits + 16];
  for (int i = 0; i < count; ++i) text[i] = static_cast<char>('0' + digits.digit(i));
  char* end = text + count;
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, exponent).ptr;
  double nearest = 0;
  if (decimal_conversion::read(text, end, nearest).ec == std::errc::result_out_of_range) {
    // Beyond the range: huge values overflow, tiny ones are closer to zero
    // than to the smallest subnormal.
    return exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return break_tie_toward_zero(nearest, digits, exponent);
}

// Reads the number at the start of the reader's text. With `number_end`, also
// says where the number ends there: after its mantissa, or after the
// exponent's digits; it stays 0 without a mantissa. Only a reader that says
// where its last character begins (last_start) can tell that; the others
// keep no such count, since to_number runs at every recalculation.
template <class Reader>
double read_number(Reader reader, std::size_t* number_end = nullptr) {
  const auto mark_number_end = [&] {
    if constexpr (requires { reader.last_start(); }) {
      if (number_end != nullptr) *number_end = reader.last_start();
    } else {
      assert(number_end == nullptr);
    }
  };
  int character = reader.next();
  while (is_space(character)) character = reader.next();
  bool negative = false;
  if (character == '+' || character == '-') {
    negative = character == '-';
    character = reader.next();
  }

  SignificantDigits digits;
  bool has_mantissa = false;
  for (; is_digit(character); character = reader.next()) {
    digits.add_integer_digit(character - '0');
    has_mantissa = true;
  }
  if (character == '.') {
    for (character = reader.next(); is_digit(character); character = reader.next()) {
      digits.add_fraction_digit(character - '0');
      has_mantissa = true;
    }
  }
  if (!has_mantissa) return 0.0;
  mark_number_end();

  // The letter belongs to the number only when digits follow it.
  int exponent_part = 0;
  if (is_exponent_letter(character)) {
    character = reader.next();
    bool exponent_negative = false;
    if (character == '+' || character == '-') {
      exponent_negative = character == '-';
      character = reader.next();
    }
    const bool has_exponent_digits = is_digit(character);
    for (; is_digit(character); character = reader.next()) {
      exponent_part = std::min(exponent_part * 10 + (character - '0'), kExponentLimit + 1);
    }
    if (exponent_negative) exponent_part = -exponent_part;
    if (has_exponent_digits) mark_number_end();
  }

  const double sign = negative ? -1.0 : 1.0;
  if (digits.all_zero()) return sign * 0.0;
  digits.round();
  // Decimal exponent of the first digit; far outside the double range the
  // result is plain infinity or zero.
  const std::int64_t leading_exponent = digits.scale() + exponent_part - 1;
  if (leading_exponent > 309) return sign * std::numeric_limits<double>::infinity();
  if (leading_exponent < -325) return sign * 0.0;
  const auto exponent = static_cast<int>(digits.scale() + exponent_part - digits.kept());
  return sign * nearest_double(digits, exponent);
}

// Most texts are short plain decimals such as "3070.95": an optional sign and
// at most 15 digits with at most one point, nothing else. Those read exactly
// with one division, as in nearest_double; anything else returns false and
// takes the full reading. Where a division rounds twice only whole numbers,
// which convert exactly, take this path.
bool read_plain_decimal(std::string_view text, double& result) {
  constexpr std::size_t kMaximumDigits = 15;
  if (text.empty() || text.size() > kMaximumDigits + 2) return false;
  const char* position = text.data();
  const char* const end = position + text.size();
  const bool negative = *position == '-';
  if (negative || *position == '+') ++position;
  const char* const first_digit = position;
  std::uint64_t integer = 0;
  for (; position != end && is_digit(*position); ++position) {
    integer = integer * 10 + static_cast<unsigned>(*position - '0');
  }
  std::size_t digit_count = static_cast<std::size_t>(position - first_digit);
  std::size_t fraction_digits = 0;
  if (position != end && *position == '.') {
    const char* const first_fraction_digit = ++position;
    for (; position != end && is_digit(*position); ++position) {
      integer = integer * 10 + static_cast<unsigned>(*position - '0');
    }
    fraction_digits = static_cast<std::size_t>(position - first_fraction_digit);
    digit_count += fraction_digits;
  }
  if (position != end || digit_count == 0 || digit_count > kMaximumDigits) return false;
  if (!platform::double_rounds_once && fraction_digits != 0) return false;
  const double magnitude = static_cast<double>(integer) / kExactPowersOfTen[fraction_digits];
  result = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

double to_number(std::string_view text) {
  double result = 0;
  if (read_plain_decimal(text, result)) return result;
  return read_number(detail::FoldingReader(text));
}

double to_number_unfolded(std::string_view text) {
  double result = 0;
  if (read_plain_decimal(text, result)) return result;
  return read_number(detail::PlainReader(text));
}

std::size_t number_length_unfolded(std::string_view text) {
  std::size_t number_end = 0;
  read_number(detail::PlainReader(text), &number_end);
  return number_end;
}

}  // namespace abacus
