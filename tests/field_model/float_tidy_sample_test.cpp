#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

#include "float_tidy_sweep.h"

namespace abacus {
namespace {

constexpr std::uint64_t kAllPatterns = std::uint64_t{1} << 32;

void expect_no_mismatch(const float_sweep::Mismatch& mismatch) {
  ADD_FAILURE() << "pattern " << std::hex << mismatch.bits << ": \"" << mismatch.input
                << "\" tidies to \"" << mismatch.tidied << "\", expected \"" << mismatch.expected
                << "\"";
}

// The sample of the full sweep (ABACUS_FLOAT_SWEEP) that every run checks: a
// prime stride walks through every exponent with varied significands.
TEST(FloatTidyExactness, EveryPrimeStridedBitPatternMatchesTheExactReference) {
  const float_sweep::Counts counts = float_sweep::sweep(0, kAllPatterns, 65521, expect_no_mismatch);
  EXPECT_EQ(counts.checked + counts.not_a_number, (kAllPatterns + 65520) / 65521);
  EXPECT_GT(counts.not_a_number, 0u);
}

// The smallest and largest magnitudes, the infinities and the patterns next
// to them, where the exponent form and the rounding carry change.
TEST(FloatTidyExactness, PatternsAtTheEndsOfTheRangeMatchTheExactReference) {
  for (const std::uint64_t sign : {0x00000000u, 0x80000000u}) {
    float_sweep::sweep(sign, sign + 4096, 1, expect_no_mismatch);
    float_sweep::sweep(sign + 0x7F7FF000u, sign + 0x7F800001u, 1, expect_no_mismatch);
  }
}

// Threads and parts share the patterns out without missing or repeating one.
TEST(FloatTidySweep, ThreadsCoverThePatternsOnce) {
  const float_sweep::Counts alone =
      float_sweep::sweep(0x7F000000u, 0x7FC10000u, 97, expect_no_mismatch);
  const float_sweep::Counts shared =
      float_sweep::sweep_in_threads(0x7F000000u, 0x7FC10000u, 97, 2, expect_no_mismatch);
  EXPECT_EQ(shared.checked, alone.checked);
  EXPECT_EQ(shared.not_a_number, alone.not_a_number);
  EXPECT_GT(alone.not_a_number, 0u);
}

}  // namespace
}  // namespace abacus
