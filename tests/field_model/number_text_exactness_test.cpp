#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "field_model/number_text.h"
#include "number_reference.h"

namespace abacus {
namespace {

using reference::joined;
using reference::NumberParts;

std::uint64_t bits_of(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

double random_finite_double(std::mt19937_64& random) {
  for (;;) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) return value;
  }
}

// Digit strings that stress rounding: runs of 9s and 0s, 5s, and plain noise.
std::string random_digits(std::mt19937_64& random, std::size_t length) {
  static constexpr char kPalettes[][11] = {"0123456789", "09", "05", "59", "0000000001"};
  const char* palette = kPalettes[random() % std::size(kPalettes)];
  const std::size_t size = std::char_traits<char>::length(palette);
  std::string digits;
  for (std::size_t i = 0; i < length; ++i) digits += palette[random() % size];
  return digits;
}

NumberParts random_number_parts(std::mt19937_64& random) {
  NumberParts parts;
  parts.negative = random() % 2 == 0;
  parts.integer_digits = random_digits(random, random() % 30);
  parts.has_point = random() % 2 == 0 || parts.integer_digits.empty();
  if (parts.has_point) parts.fraction_digits = random_digits(random, 1 + random() % 30);
  if (random() % 4 != 0) {
    const auto exponent = static_cast<long>(random() % 720) - 360;
    parts.exponent = (exponent < 0   ? "-"
                      : random() % 2 ? "+"
                                     : "") +
                     std::string(random() % 3, '0') + std::to_string(std::labs(exponent));
  }
  return parts;
}

void expect_reads_as_reference(const NumberParts& parts) {
  const std::string text = parts.text();
  const double expected = reference::to_number(parts);
  EXPECT_EQ(bits_of(to_number(text)), bits_of(expected))
      << "text " << text << " expected " << std::hexfloat << expected;
  EXPECT_EQ(bits_of(to_number_unfolded(text)), bits_of(expected)) << "text " << text;
}

TEST(ToNumberExactness, RandomTextsMatchTheExactReading) {
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 20000; ++i) expect_reads_as_reference(random_number_parts(random));
}

// The decimal halfway points between neighbouring doubles, wherever 24 digits
// can write them, and the texts one digit above them.
TEST(ToNumberExactness, HalfwayPointsRoundTowardZero) {
  std::mt19937_64 random(7);
  int ties = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t significand = (random() >> 11) | (std::uint64_t{1} << 52);
    const long power = static_cast<long>(random() % 32) - 11;
    const double lower = std::ldexp(static_cast<double>(significand), static_cast<int>(power));
    const double upper = std::nextafter(lower, std::numeric_limits<double>::infinity());
    const std::string halfway = reference::exact_decimal(significand * 2 + 1, power - 1);
    const auto dot = halfway.find('.');
    NumberParts parts{false, halfway.substr(0, dot), "", dot != std::string::npos, ""};
    if (parts.has_point) parts.fraction_digits = halfway.substr(dot + 1);
    const std::size_t digits = parts.integer_digits.size() + parts.fraction_digits.size();
    if (digits > 24) continue;
    ++ties;
    EXPECT_EQ(bits_of(to_number(parts.text())), bits_of(lower)) << parts.text();
    expect_reads_as_reference(parts);
    parts.negative = true;
    EXPECT_EQ(bits_of(to_number(parts.text())), bits_of(-lower)) << parts.text();
    if (digits < 24) {
      parts.has_point = true;
      parts.fraction_digits += "1";
      EXPECT_EQ(bits_of(to_number(parts.text())), bits_of(-upper)) << parts.text();
      expect_reads_as_reference(parts);
    }
  }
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
        parts.exponent = std::to_string(-308 - static_cast<long>(random() % 18));
        break;
      case 1:
        parts.exponent = "308";
        parts.integer_digits = "1";
        parts.fraction_digits = joined({"79769313486231", random_digits(random, random() % 14)});
        break;
      case 2:
        parts.exponent = "-308";
        parts.integer_digits = "2";
        parts.fraction_digits = joined({"22507385850720", random_digits(random, random() % 14)});
        break;
      default:
        parts.exponent = "-324";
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
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) continue;
    for (const double neighbour :
         {value, std::nextafter(value, 0.0), std::nextafter(value, 1e300)}) {
      EXPECT_EQ(to_text(neighbour), reference::to_text(neighbour, 13))
          << std::hexfloat << neighbour;
    }
  }
}

// A text written by to_text reads back as a number that is written the same
// way, for every normal value and zero. Below the normal range it may move
// once (see the next test).
TEST(NumberTextRoundTrip, TextSurvivesReadingBack) {
  std::mt19937_64 random(17);
  auto expect_round_trip = [](double value) {
    const std::string text = to_text(value);
    EXPECT_EQ(to_text(to_number(text)), text) << std::hexfloat << value;
  };
  for (int i = 0; i < 200000; ++i) {
    const double value = random_finite_double(random);
    if (value == 0 || std::fabs(value) >= std::numeric_limits<double>::min()) {
      expect_round_trip(value);
    }
  }
  for (const double value :
       {0.0, -0.0, std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(), 9999999999999.5, 1234567890122.5, 0.19999999999999998,
        9.9999999999995e-5, 9.9999999999995e-300}) {
    expect_round_trip(value);
    expect_round_trip(-value);
  }
}

// Deep in the subnormals the doubles lie 2^-1074 apart, wider than the
// 13-digit grid just below a power of ten: "1e-311" reads as the double
// nearest to it, 9.99999999999947…e-312, which is written with the finer
// grid of the decade below. The second text then stays.
TEST(NumberTextRoundTrip, DeepSubnormalTextMovesOnceThenStays) {
  const double value = to_number("1.0000000000004e-311");
  const std::string first = to_text(value);
  EXPECT_EQ(first, "1e-311");
  const std::string second = to_text(to_number(first));
  EXPECT_EQ(second, "9.999999999999e-312");
  EXPECT_EQ(to_text(to_number(second)), second);
}

TEST(ToNumber, NeverGivesNaN) {
  std::mt19937_64 random(19);
  for (int i = 0; i < 100000; ++i) {
    std::string bytes(random() % 24, '\0');
    for (char& byte : bytes)
      byte = static_cast<char>("0123456789.+-eEdD \xEF\xBC\x91\xE3"[random() % 22]);
    if (i % 2) {
      for (char& byte : bytes) byte = static_cast<char>(random());
    }
    EXPECT_FALSE(std::isnan(to_number(bytes))) << bytes;
    EXPECT_FALSE(std::isnan(to_number_unfolded(bytes))) << bytes;
  }
}

// A pasted text of ten million characters is read to its end.
TEST(ToNumber, ReadsVeryLongTexts) {
  constexpr std::size_t kLength = 10'000'000;
  const std::string ones(kLength, '1');
  EXPECT_EQ(to_number(ones), std::numeric_limits<double>::infinity());
  EXPECT_EQ(to_number(joined({ones, "e-", std::string(kLength, '9')})),
            std::numeric_limits<double>::infinity());
  EXPECT_EQ(to_number(joined({"0.", std::string(kLength, '0'), "1e99999"})), 0.0);
  EXPECT_EQ(to_number(joined({"-0.", std::string(kLength, '0'), "1e99999"})), -0.0);
  EXPECT_EQ(to_number(joined({"1.", std::string(kLength, '0'), "1"})), 1.0);
  EXPECT_EQ(to_number(joined({"1.", std::string(kLength, '9')})), 2.0);
  EXPECT_EQ(to_number(joined({std::string(kLength, ' '), "5"})), 5.0);
  std::string full_width;
  for (std::size_t i = 0; i < kLength / 3; ++i) full_width += "１";
  EXPECT_EQ(to_number(full_width), std::numeric_limits<double>::infinity());
  EXPECT_EQ(to_number_unfolded(full_width), 0.0);
  EXPECT_EQ(to_number(joined({std::string(kLength, '\xFF'), "7"})), 7.0);
}

// A decimal comma in the process locale changes nothing.
TEST(NumberText, IgnoresTheProcessLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr &&
      std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
    GTEST_SKIP() << "no decimal-comma locale installed";
  }
  EXPECT_EQ(to_number("12.5"), 12.5);
  EXPECT_EQ(to_number("12,5"), 12);
  EXPECT_EQ(to_text(12.5), "12.5");
  EXPECT_EQ(to_short_text(0.1234565), "0.123457");
  EXPECT_EQ(to_text(1.5e-7), "1.5e-007");
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace abacus
