// The substitutes for the standard library's floating-point conversions,
// built here with ABACUS_WITHOUT_FLOATING_CHARCONV, against the library's
// own conversions, which this build also has: a platform that lacks them
// then computes what the host computes.

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cstdint>
#include <ios>
#include <iterator>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "field_model/decimal_conversion.h"
#include "field_model/double_bits.h"

namespace abacus {
namespace {

using double_bits::exponent_field;
using double_bits::from_bits;

// Positive finite values where the conversions are hardest: both sides of
// every power of two (where the gap below is half the gap above), the
// subnormals' ends, the largest, and random bit patterns.
std::vector<double> positive_values() {
  std::vector<double> values;
  // exponent_field(biased) gives the bits of that power of two with a zero mantissa, and the three
  // patterns on each side of it are taken.
  for (int biased = 0; biased < double_bits::infinite_exponent; ++biased) {
    const std::uint64_t power = exponent_field(biased);
    for (const std::uint64_t step : {1, 2, 3}) {
      // At biased 0 the power is zero, so this guard keeps the subtraction from wrapping and only
      // the three smallest subnormals above it are taken.
      if (power >= step) values.push_back(from_bits(power - step));
      values.push_back(from_bits(power + step));
    }
    // Zero itself is left out, because the set holds only positive values.
    if (power != 0) values.push_back(from_bits(power));
  }
  values.push_back(std::numeric_limits<double>::max());
  std::mt19937_64 random(2718);
  while (values.size() < 300'000) {
    // Masking clears the sign bit; the test below drops zero and every pattern with an all-ones
    // exponent, since a NaN compares false with infinity.
    const double value = from_bits(random() & double_bits::magnitude_bits);
    if (value != 0 && value < std::numeric_limits<double>::infinity()) values.push_back(value);
  }
  return values;
}

// Expects success and returns the characters from first up to result.ptr.
std::string written(std::to_chars_result result, char* first) {
  EXPECT_EQ(result.ec, std::errc{});
  return std::string(first, result.ptr);
}

TEST(DecimalConversion, WritesTheShortestTextAsTheLibraryDoes) {
  char expected[64];
  char actual[64];
  for (const double value : positive_values()) {
    // Scientific format with no precision asks the library for the shortest text that reads back
    // as the same double, which write_shortest must match exactly; hexfloat prints the failing
    // value without rounding.
    ASSERT_EQ(
        written(decimal_conversion::write_shortest(actual, std::end(actual), value), actual),
        written(std::to_chars(expected, std::end(expected), value, std::chars_format::scientific),
                expected))
        << std::hexfloat << value;
  }
}

TEST(DecimalConversion, WritesTheRoundedTextAsTheLibraryDoes) {
  char expected[64];
  char actual[64];
  // A precision of 16 gives 17 significant digits, and 0 leaves a single digit.
  for (const int decimals : {16, 5, 0}) {
    for (const double value : positive_values()) {
      ASSERT_EQ(
          written(decimal_conversion::write_rounded(actual, std::end(actual), value, decimals),
                  actual),
          written(std::to_chars(expected, std::end(expected), value, std::chars_format::scientific,
                                decimals),
                  expected))
          << std::hexfloat << value << " to " << decimals << " decimals";
    }
  }
  // Exact ties go to the even digit.
  EXPECT_EQ(written(decimal_conversion::write_rounded(actual, std::end(actual), 0.125, 1), actual),
            "1.2e-01");
  // 0.375 is exact and lies halfway between 3.7 and 3.8, so it goes up to the even 8, while 0.125
  // went down to the even 2.
  EXPECT_EQ(written(decimal_conversion::write_rounded(actual, std::end(actual), 0.375, 1), actual),
            "3.8e-01");
}

// The substitute writes through printf, whose decimal point follows the
// process locale.
TEST(DecimalConversion, WritesAPointWhateverTheLocale) {
  // The name is copied into a string at once, because a later setlocale call may overwrite the
  // buffer it returns.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "no decimal-comma locale installed";
  }
  char text[64];
  const std::string written_there =
      written(decimal_conversion::write_rounded(text, std::end(text), 0.1, 16), text);
  // The locale is put back before the check, so the tests that follow run under the previous
  // locale.
  std::setlocale(LC_ALL, previous.c_str());
  // With 17 significant digits, 0.1 shows its binary error in the last digit.
  EXPECT_EQ(written_there, "1.0000000000000001e-01");
}

TEST(DecimalConversion, ATooShortBufferIsReported) {
  // Eight bytes hold neither the 17-digit shortest text of 0.1 + 0.2 nor 1.0 written to 16
  // decimals.
  char small[8];
  EXPECT_EQ(decimal_conversion::write_shortest(small, std::end(small), 0.1 + 0.2).ec,
            std::errc::value_too_large);
  EXPECT_EQ(decimal_conversion::write_rounded(small, std::end(small), 1.0, 16).ec,
            std::errc::value_too_large);
}

// What the library reads from a text, and how far, with its error.
struct Reading {
  // The value is kept as bits, so equality tells -0 from +0 and compares NaN patterns exactly.
  std::uint64_t value_bits;
  std::ptrdiff_t length;
  std::errc error;
  bool operator==(const Reading&) const = default;
};

// googletest finds this overload by name and uses it to print a Reading when an assertion fails.
void PrintTo(const Reading& reading, std::ostream* out) {
  *out << std::hexfloat << from_bits(reading.value_bits) << " after " << reading.length
       << " characters, error " << static_cast<int>(reading.error);
}

Reading library_reading(std::string_view text) {
  // Both readers start from -1, so any difference in whether a failed read writes the value shows
  // up in the bits.
  double value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return {double_bits::bits_of(value), end - text.data(), error};
}

Reading substitute_reading(std::string_view text) {
  double value = -1;
  const auto [end, error] = decimal_conversion::read(text.data(), text.data() + text.size(), value);
  return {double_bits::bits_of(value), end - text.data(), error};
}

// Exact decimal halfway points between neighbouring doubles, which must
// go to the even one: the x87 long double holds them, and its exact text
// has at most 767 significant digits.
std::vector<std::string> halfway_texts(const std::vector<double>& values) {
  std::vector<std::string> texts;
  char text[1100];
  // Every 97th value, which gives a little over 3,000 halfway texts from the 300,000 values.
  for (std::size_t i = 0; i < values.size(); i += 97) {
    // The largest double has no finite neighbour above it.
    if (values[i] == std::numeric_limits<double>::max()) continue;
    const long double below = values[i];
    // The sum and the halving below are exact only with a 64-bit mantissa, which
    // ReadsAsTheLibraryDoes checks before calling.
    const long double above = from_bits(double_bits::bits_of(values[i]) + 1);
    // Precision 800 means 801 significant digits, more than the 767 the exact text can need, so
    // the text is exact, with its trailing zeros kept.
    const auto end = std::to_chars(text, std::end(text), (below + above) / 2,
                                   std::chars_format::scientific, 800);
    texts.emplace_back(text, end.ptr);
  }
  return texts;
}

TEST(DecimalConversion, ReadsAsTheLibraryDoes) {
  if (std::numeric_limits<long double>::digits < 64) {
    GTEST_SKIP() << "long double cannot hold the halfway points";
  }
  // Hand-picked texts: zeros, exponents far outside the range, exact and inexact values, trailing
  // garbage, missing digits or exponent digits, and a negative zero.
  std::vector<std::string> texts = {"0",
                                    "0.000",
                                    "0e999",
                                    "1e400",
                                    "1e-400",
                                    "1.5",
                                    "12.5e3",
                                    "9007199254740993",
                                    "4.9406564584124654e-324",
                                    "2.4703282292062327e-324",
                                    "2.4703282292062328e-324",
                                    "1.7976931348623157e308",
                                    "1.7976931348623159e308",
                                    "12abc",
                                    "abc",
                                    ".5",
                                    "5.",
                                    "1e",
                                    "1e+",
                                    "-0.0"};
  const std::vector<double> values = positive_values();
  char text[64];
  for (std::size_t i = 0; i < values.size(); i += 7) {
    // Both 17 and 16 significant digits are written, and the shorter texts need not lie on a
    // double, so the reader must round them.
    for (const int decimals : {16, 15}) {
      const auto end =
          std::to_chars(text, std::end(text), values[i], std::chars_format::scientific, decimals);
      texts.emplace_back(text, end.ptr);
    }
  }
  for (std::string& halfway : halfway_texts(values)) texts.push_back(std::move(halfway));
  for (const std::string& text : texts) {
    // The first mismatch stops the loop and prints the offending text.
    ASSERT_EQ(substitute_reading(text), library_reading(text)) << text;
  }
}

}  // namespace
}  // namespace abacus
