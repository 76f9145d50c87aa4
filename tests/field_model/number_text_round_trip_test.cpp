#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "field_model/double_bits.h"
#include "field_model/number_text.h"
#include "field_model/platform_features.h"
#include "number_reference.h"

namespace abacus {
namespace {

using double_bits::from_bits;

using reference::joined;

double random_finite_double(std::mt19937_64& random) {
  for (;;) {
    const double value = from_bits(random());
    if (std::isfinite(value)) return value;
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

// A decimal comma in the process locale changes nothing. The names are
// glibc's and then the Windows C runtime's. A developer's machine may lack
// them; CI (which sets CI=true) must not, or the test would never run there.
TEST(NumberText, IgnoresTheProcessLocale) {
  if (!platform::has_decimal_comma_locales) GTEST_SKIP() << "no locale here has a decimal comma";
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* const decimal_comma_locales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "German_Germany.1252",
                                               "French_France.1252"};
  const bool found = std::any_of(std::begin(decimal_comma_locales), std::end(decimal_comma_locales),
                                 [](const char* name) {
                                   return std::setlocale(LC_ALL, name) != nullptr &&
                                          std::localeconv()->decimal_point[0] == ',';
                                 });
  if (!found) {
    std::setlocale(LC_ALL, previous.c_str());
    const char* const ci = std::getenv("CI");
    if (ci != nullptr && std::string_view(ci) == "true") {
      FAIL() << "no decimal-comma locale installed on CI (scripts/install-dependencies "
                "--developer makes de_DE.UTF-8)";
    }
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
