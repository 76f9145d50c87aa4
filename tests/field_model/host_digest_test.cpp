#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

#include "conversion_sweep.h"
#include "field_model/arithmetic.h"
#include "field_model/double_bits.h"
#include "field_model/number_text.h"

// Each platform must compute exactly what the host computes. The host's
// results are checked against the exact GMP reference (the exactness test)
// and folded here into digests; a platform without GMP compares only the
// digests. A digest changes only when a result does.
namespace abacus {
namespace {

using double_bits::bits_of;

constexpr std::uint64_t kShortDecimalReadings = 0xEA9155B6A778C039;
constexpr std::uint64_t kLongDecimalReadings = 0xEA3FA37CC2FE39D5;
constexpr std::uint64_t kWrittenTexts = 0x96C851BB4ACDFD7A;
constexpr std::uint64_t kArithmeticResults = 0xD11D250C1BAB0B35;

std::uint64_t reading_digest(const std::vector<std::string>& texts) {
  sweep::Digest digest;
  for (const auto& text : texts) {
    digest.add(bits_of(to_number(text)));
    digest.add(bits_of(to_number_unfolded(text)));
  }
  return digest.value();
}

TEST(SameResultsAsTheHost, ShortDecimalsReadTheSame) {
  EXPECT_EQ(reading_digest(sweep::short_decimal_texts()), kShortDecimalReadings)
      << std::hex << std::uppercase << reading_digest(sweep::short_decimal_texts());
}

TEST(SameResultsAsTheHost, LongDecimalsReadTheSame) {
  EXPECT_EQ(reading_digest(sweep::long_decimal_texts()), kLongDecimalReadings)
      << std::hex << std::uppercase << reading_digest(sweep::long_decimal_texts());
}

TEST(SameResultsAsTheHost, ValuesAreWrittenTheSame) {
  sweep::Digest digest;
  for (const double value : sweep::values_to_write()) {
    digest.add(to_text(value));
    digest.add(to_short_text(value));
  }
  EXPECT_EQ(digest.value(), kWrittenTexts) << std::hex << std::uppercase << digest.value();
}

TEST(SameResultsAsTheHost, ArithmeticGivesTheSameBits) {
  sweep::Digest digest;
  for (const auto& [a, b, c] : sweep::arithmetic_operands()) {
    digest.add(bits_of(mul(a, b)));
    digest.add(bits_of(add(a, c)));
    digest.add(bits_of(sub(a, c)));
    digest.add(bits_of(sum3(a, b, c)));
    digest.add(bits_of(portable::mul(a, b)));
    digest.add(bits_of(portable::add(a, c)));
    digest.add(bits_of(portable::sub(a, c)));
    digest.add(bits_of(portable::sum3(a, b, c)));
  }
  EXPECT_EQ(digest.value(), kArithmeticResults) << std::hex << std::uppercase << digest.value();
}

}  // namespace
}  // namespace abacus
