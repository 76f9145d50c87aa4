/*
 * Checks number_text's readers and writers against the exact results from number_reference,
 * comparing doubles by bit pattern. Texts come from the shared sweeps, from random digit strings
 * built around rounding-prone palettes, from halfway points between neighbouring doubles, and from
 * the subnormal and overflow edges. Values come from the sweeps, random bit patterns, price-like
 * arithmetic and digit runs at a rounding edge. to_text is held to a 13-digit reference and
 * to_short_text to a 6-digit one. Each random test has a fixed seed, so any failure repeats
 * exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "conversion_sweep.h"
#include "field_model/double_bits.h"
#include "field_model/number_text.h"
#include "number_reference.h"

namespace abacus {
namespace {

using double_bits::bits_of;
using double_bits::from_bits;

using reference::joined;
using reference::NumberParts;

// Draws raw 64-bit patterns and retries on infinities and NaNs, so every finite double can come
// out, including subnormals and both zeros.
double random_finite_double(std::mt19937_64& random) {
  for (;;) {
    const double value = from_bits(random());
    if (std::isfinite(value)) return value;
  }
}

// Digit strings that stress rounding: runs of 9s and 0s, 5s, and plain noise.
std::string random_digits(std::mt19937_64& random, std::size_t length) {
  // Each palette is char[11], so ten digits plus the terminator. "0000000001" gives long runs of
  // zeros with a rare 1.
  static constexpr char kPalettes[][11] = {"0123456789", "09", "05", "59", "0000000001"};
  const char* palette = kPalettes[random() % std::size(kPalettes)];
  // The length stops at the terminator, so the modulo below picks only digits: 10 for the full
  // palette and 2 for the pairs.
  const std::size_t size = std::char_traits<char>::length(palette);
  std::string digits;
  for (std::size_t i = 0; i < length; ++i) digits += palette[random() % size];
  return digits;
}

NumberParts random_number_parts(std::mt19937_64& random) {
  NumberParts parts;
  parts.negative = random() % 2 == 0;
  // The integer part has 0 to 29 digits and may be empty.
  parts.integer_digits = random_digits(random, random() % 30);
  // A point is forced when the integer part is empty. The fraction then gets at least one digit,
  // so every text holds a digit.
  parts.has_point = random() % 2 == 0 || parts.integer_digits.empty();
  if (parts.has_point) parts.fraction_digits = random_digits(random, 1 + random() % 30);
  if (random() % 4 != 0) {
    // Three draws in four get an exponent from -360 to 359. That spans both overflow and deep
    // underflow.
    const auto exponent = static_cast<long>(random() % 720) - 360;
    // Negative exponents carry "-", and the others carry "+" or nothing. Then 0 to 2 leading zeros
    // come before the magnitude; for example, -7 with two zeros gives "-007".
    parts.exponent = (exponent < 0   ? "-"
                      : random() % 2 ? "+"
                                     : "") +
                     std::string(random() % 3, '0') + std::to_string(std::labs(exponent));
  }
  return parts;
}

// The parts hold only ASCII, so folding must not matter. to_number and to_number_unfolded must
// therefore both give the reference's bits.
void expect_reads_as_reference(const NumberParts& parts) {
  const std::string text = parts.text();
  const double expected = reference::to_number(parts);
  EXPECT_EQ(bits_of(to_number(text)), bits_of(expected))
      << "text " << text << " expected " << std::hexfloat << expected;
  EXPECT_EQ(bits_of(to_number_unfolded(text)), bits_of(expected)) << "text " << text;
}

// A text of the form [-]digits[.digits][e[-]digits] taken apart.
NumberParts parts_of(const std::string& text) {
  NumberParts parts;
  std::size_t position = 0;
  parts.negative = text[0] == '-';
  if (parts.negative) ++position;
  // find gives npos when there is no 'e'. min clamps it to the size, so the exponent mark then
  // sits at the end.
  const std::size_t exponent_mark = std::min(text.find('e'), text.size());
  const std::size_t point = text.find('.', position);
  // A point after the exponent mark does not count, because the texts here have none. For example,
  // "-1.5e3" gives negative, integer "1", fraction "5" and exponent "3".
  parts.has_point = point < exponent_mark;
  const std::size_t integer_end = parts.has_point ? point : exponent_mark;
  parts.integer_digits = text.substr(position, integer_end - position);
  if (parts.has_point) parts.fraction_digits = text.substr(point + 1, exponent_mark - point - 1);
  if (exponent_mark < text.size()) parts.exponent = text.substr(exponent_mark + 1);
  return parts;
}

// The inputs whose digests the other platforms compare with the host's.
TEST(ToNumberExactness, SweepTextsMatchTheExactReading) {
  for (const auto& texts : {sweep::short_decimal_texts(), sweep::long_decimal_texts()}) {
    for (const auto& text : texts) {
      const NumberParts parts = parts_of(text);
      // This stops the test if parts_of lost anything. Otherwise the reference would read a
      // different text from the one the sweep gave.
      ASSERT_EQ(parts.text(), text);
      expect_reads_as_reference(parts);
    }
  }
}

TEST(ToTextExactness, SweepValuesMatchTheExactDoubleRounding) {
  for (const double value : sweep::values_to_write()) {
    EXPECT_EQ(to_text(value), reference::to_text(value, 13)) << std::hexfloat << value;
    EXPECT_EQ(to_short_text(value), reference::to_text(value, 6)) << std::hexfloat << value;
  }
}

TEST(ToNumberExactness, RandomTextsMatchTheExactReading) {
  // The fixed seed makes the 20000 texts the same on every run.
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 20000; ++i) expect_reads_as_reference(random_number_parts(random));
}

// The decimal halfway points between neighbouring doubles, wherever 24 digits
// can write them, and the texts one digit above them.
TEST(ToNumberExactness, HalfwayPointsRoundTowardZero) {
  std::mt19937_64 random(7);
  int ties = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t significand =
        (random() >> double_bits::bits_below_double) | double_bits::implicit_bit;
    const long power = static_cast<long>(random() % 32) - 11;
    const double lower = std::ldexp(static_cast<double>(significand), static_cast<int>(power));
    const double upper = std::nextafter(lower, std::numeric_limits<double>::infinity());
    const std::string halfway = reference::exact_decimal(significand * 2 + 1, power - 1);
    const auto dot = halfway.find('.');
    NumberParts parts{false, halfway.substr(0, dot), "", dot != std::string::npos, ""};
    if (parts.has_point) parts.fraction_digits = halfway.substr(dot + 1);
    const std::size_t digits = parts.integer_digits.size() + parts.fraction_digits.size();
    // Only 24 digits are read, so a halfway text longer than that would not be an exact tie.
    if (digits > 24) continue;
    ++ties;
    // A tie goes toward zero, so the positive tie reads as lower and the negative one as -lower.
    EXPECT_EQ(bits_of(to_number(parts.text())), bits_of(lower)) << parts.text();
    expect_reads_as_reference(parts);
    parts.negative = true;
    EXPECT_EQ(bits_of(to_number(parts.text())), bits_of(-lower)) << parts.text();
    if (digits < 24) {
      // Forcing the point makes the appended 1 a fraction digit. Without it, an integer tie would
      // be multiplied by ten instead of nudged just past the tie.
      parts.has_point = true;
      parts.fraction_digits += "1";
      // One unit past the tie in magnitude, the negative text must round away from zero to -upper.
      // This only holds while the extra digit is still among the 24 read.
      EXPECT_EQ(bits_of(to_number(parts.text())), bits_of(-upper)) << parts.text();
      expect_reads_as_reference(parts);
    }
  }
  // At least a quarter of the draws must fit in 24 digits. Otherwise the loop could pass while
  // checking almost nothing.
  EXPECT_GT(ties, 5000);
}

TEST(ToNumberExactness, SubnormalAndBoundaryTextsMatchTheExactReading) {
  std::mt19937_64 random(3);
  for (int i = 0; i < 4000; ++i) {
    NumberParts parts;
    parts.integer_digits = random_digits(random, 1);
    parts.has_point = true;
    parts.fraction_digits = random_digits(random, random() % 28);
    switch (i % 4) {
      case 0:
        // Exponents from -308 to -325 with up to 28 fraction digits cover the subnormal range and
        // its lower end.
        parts.exponent = std::to_string(-308 - static_cast<long>(random() % 18));
        break;
      case 1:
        parts.exponent = "308";
        parts.integer_digits = "1";
        // The digits begin as the largest double does, so the text lands just below or past the
        // overflow point.
        parts.fraction_digits = joined({"79769313486231", random_digits(random, random() % 14)});
        break;
      case 2:
        parts.exponent = "-308";
        parts.integer_digits = "2";
        // The digits begin as the smallest normal double does, so the text straddles the
        // normal/subnormal border.
        parts.fraction_digits = joined({"22507385850720", random_digits(random, random() % 14)});
        break;
      default:
        parts.exponent = "-324";
        // An integer digit of 2 to 4 at e-324 lies between zero and the smallest subnormal
        // (4.94e-324). Whether it reads as 0 or as the smallest subnormal depends on where it
        // falls against half that value.
        parts.integer_digits = std::to_string(2 + random() % 3);
        break;
    }
    expect_reads_as_reference(parts);
  }
}

TEST(ToTextExactness, RandomDoublesMatchTheExactDoubleRounding) {
  std::mt19937_64 random(5);
  for (int i = 0; i < 20000; ++i) {
    const double value = random_finite_double(random);
    EXPECT_EQ(to_text(value), reference::to_text(value, 13)) << std::hexfloat << value;
    EXPECT_EQ(to_short_text(value), reference::to_text(value, 6)) << std::hexfloat << value;
  }
}

// Values a field shows daily: prices, sums and products of prices.
TEST(ToTextExactness, PricesAndProductsMatchTheExactDoubleRounding) {
  std::mt19937_64 random(9);
  for (int i = 0; i < 20000; ++i) {
    const double price = static_cast<double>(random() % 100000000) / 100;
    // The 0.05 factor and the later /3 and +0.1 give binary values that are not exact decimals.
    // Their 13th and 6th digits then depend on correct rounding.
    const double product = price * static_cast<double>(random() % 1000) * 0.05;
    for (const double value : {price, product, product / 3, price + 0.1}) {
      EXPECT_EQ(to_text(value), reference::to_text(value, 13)) << std::hexfloat << value;
      EXPECT_EQ(to_short_text(value), reference::to_text(value, 6)) << std::hexfloat << value;
    }
  }
}

// Values whose 14th to 17th digits sit at the edge of a rounding: 4999 with
// something after, 5000, 9999.
TEST(ToTextExactness, RoundingEdgesMatchTheExactDoubleRounding) {
  std::mt19937_64 random(13);
  for (int i = 0; i < 20000; ++i) {
    const std::string digits = std::to_string(1 + random() % 9) + random_digits(random, 12) +
                               (i % 2 ? "4999" : "9999") + random_digits(random, 3);
    const auto exponent = static_cast<long>(random() % 620) - 340;
    const std::string text = joined({digits, "e", std::to_string(exponent)});
    double value = 0;
    // from_chars reports out-of-range texts, and those draws are skipped because no finite double
    // stands for them.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) continue;
    // The nearest double may fall on either side of the edge, so one step down and one step toward
    // 1e300 are also written.
    for (const double neighbour :
         {value, std::nextafter(value, 0.0), std::nextafter(value, 1e300)}) {
      EXPECT_EQ(to_text(neighbour), reference::to_text(neighbour, 13))
          << std::hexfloat << neighbour;
    }
  }
}

}  // namespace
}  // namespace abacus
