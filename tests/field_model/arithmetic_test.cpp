#include "field_model/arithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "field_model/double_bits.h"
#include "field_model/extended_number.h"
#include "field_model/platform_features.h"

namespace abacus {
namespace {

using double_bits::bits_of;
using double_bits::exponent_bits;
using double_bits::exponent_field;
using double_bits::from_bits;
using double_bits::implicit_bit;
using double_bits::infinite_exponent;
using double_bits::quiet_bit;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double largest = std::numeric_limits<double>::max();
constexpr std::uint64_t invalid_nan = 0xFFF8000000000000;

struct Implementation {
  std::string name;
  double (*mul)(double, double);
  double (*add)(double, double);
  double (*sub)(double, double);
  double (*sum3)(double, double, double);
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Implementation& value, std::ostream* out) {
  *out << value.name;
}

std::vector<Implementation> implementations() {
  std::vector<Implementation> all{
      {"portable", portable::mul, portable::add, portable::sub, portable::sum3},
      {"chosen", mul, add, sub, sum3}};
#if ABACUS_HAS_NATIVE_X87
  all.push_back({"native", native::mul, native::add, native::sub, native::sum3});
#endif
  return all;
}

enum class Operation { mul, add, sub, sum3 };

double apply(const Implementation& implementation, Operation operation, double a, double b,
             double c) {
  switch (operation) {
    case Operation::mul:
      return implementation.mul(a, b);
    case Operation::add:
      return implementation.add(a, b);
    case Operation::sub:
      return implementation.sub(a, b);
    case Operation::sum3:
      return implementation.sum3(a, b, c);
  }
  return 0;
}

struct Case {
  const char* name;
  Operation operation;
  double a;
  double b;
  double c;
  std::uint64_t expected;
};

// Results worked out by hand from the exact value, rounded to 64 bits and
// then to 53 (or to the subnormal grid).
const Case cases[] = {
    // 153.54750000000000136…: one rounding would give …EB.
    {"double_rounding_of_a_price", Operation::mul, 3070.95, 0.05, 0, 0x406331851EB851EC},
    // 1 + 2^-53 + 2^-105: the first rounding lands on the tie, which goes to
    // the even 1; one rounding would give 1 + 2^-52.
    {"tie_made_by_the_first_rounding_goes_to_even", Operation::add, 1.0,
     std::ldexp(1.0 + std::ldexp(1.0, -52), -53), 0, 0x3FF0000000000000},
    // 1.5 + 1.5 × 2^-52 is exactly halfway between two doubles and fits in
    // 64 bits: no double rounding, the tie goes to the even neighbour.
    {"exact_tie_of_a_short_product_goes_to_even", Operation::mul, 1.0 + std::ldexp(1.0, -52), 1.5,
     0, 0x3FF8000000000002},
    // (1 + 2^-52)^2 × 2^-1024 lies just above a tie on the subnormal grid;
    // the 64-bit rounding drops what lies beyond the tie.
    {"subnormal_result_rounds_twice", Operation::mul, std::ldexp(1.0 + std::ldexp(1.0, -52), -512),
     std::ldexp(1.0 + std::ldexp(1.0, -52), -512), 0, 0x0004000000000000},
    {"half_the_smallest_subnormal_ties_to_zero", Operation::mul, std::ldexp(1.0, -1074), 0.5, 0, 0},
    {"negative_underflow_keeps_the_sign", Operation::mul, std::ldexp(1.0, -1074), -0.25, 0,
     0x8000000000000000},
    {"three_quarters_of_the_smallest_subnormal_rounds_up", Operation::mul, std::ldexp(1.0, -1074),
     0.75, 0, 1},
    {"subnormal_sum_is_exact", Operation::add, std::ldexp(3.0, -1074), std::ldexp(-1.0, -1074), 0,
     2},
    // 1 + 2^-53 + 2^-53: the partial sum keeps its last bit.
    {"partial_sum_of_three_terms_stays_extended", Operation::sum3, 1.0, std::ldexp(1.0, -53),
     std::ldexp(1.0, -53), 0x3FF0000000000001},
    {"partial_sum_of_three_terms_does_not_overflow", Operation::sum3, largest, largest, -largest,
     0x7FEFFFFFFFFFFFFF},
    {"sum3_of_opposite_zeros_is_positive", Operation::sum3, 1.0, -1.0, -0.0, 0},
    {"sum3_of_negative_zeros_is_negative", Operation::sum3, -0.0, -0.0, -0.0, 0x8000000000000000},

    {"opposite_zeros_add_to_positive_zero", Operation::add, 0.0, -0.0, 0, 0},
    {"negative_zeros_add_to_negative_zero", Operation::add, -0.0, -0.0, 0, 0x8000000000000000},
    {"cancellation_gives_positive_zero", Operation::add, 1.5, -1.5, 0, 0},
    {"negative_zero_minus_zero_is_negative_zero", Operation::sub, -0.0, 0.0, 0, 0x8000000000000000},
    {"zero_minus_zero_is_positive_zero", Operation::sub, 0.0, 0.0, 0, 0},
    {"product_sign_is_the_exclusive_or", Operation::mul, -0.0, 5.0, 0, 0x8000000000000000},
    {"product_of_negative_zeros_is_positive", Operation::mul, -0.0, -0.0, 0, 0},

    {"infinity_plus_a_number", Operation::add, infinity, -1e308, 0, 0x7FF0000000000000},
    {"negative_infinity_times_a_number", Operation::mul, -infinity, 2.0, 0, 0xFFF0000000000000},
    {"infinity_minus_infinity_is_invalid", Operation::sub, infinity, infinity, 0, invalid_nan},
    {"infinity_plus_negative_infinity_is_invalid", Operation::add, infinity, -infinity, 0,
     invalid_nan},
    {"zero_times_infinity_is_invalid", Operation::mul, 0.0, infinity, 0, invalid_nan},
    {"negative_zero_times_infinity_is_invalid", Operation::mul, -0.0, -infinity, 0, invalid_nan},
    {"sum3_of_opposite_infinities_is_invalid", Operation::sum3, infinity, 1.0, -infinity,
     invalid_nan},

    {"product_overflows_to_infinity", Operation::mul, 1e308, 10.0, 0, 0x7FF0000000000000},
    {"negative_product_overflows_to_negative_infinity", Operation::mul, -1e308, 10.0, 0,
     0xFFF0000000000000},
    {"sum_overflows_to_infinity", Operation::add, largest, largest, 0, 0x7FF0000000000000},
    // largest + 2^970 - 2^950: the first rounding makes it the tie between
    // the largest double and 2^1024, and the tie goes up to infinity.
    {"double_rounding_carries_into_overflow", Operation::add, largest,
     std::ldexp(1.0, 970) - std::ldexp(1.0, 950), 0, 0x7FF0000000000000},

    {"invalid_nan_passes_through_a_sum", Operation::add, from_bits(invalid_nan), 1.0, 0,
     invalid_nan},
    {"invalid_nan_passes_through_a_product_with_zero", Operation::mul, 0.0, from_bits(invalid_nan),
     0, invalid_nan},
    {"subtracting_a_nan_keeps_its_sign", Operation::sub, 1.0, from_bits(invalid_nan), 0,
     invalid_nan},
    {"of_two_nans_the_larger_significand_wins", Operation::add, from_bits(invalid_nan),
     from_bits(0x7FF8000000000005), 0, 0x7FF8000000000005},
    {"of_two_nans_with_equal_significands_the_positive_wins", Operation::mul,
     from_bits(invalid_nan), from_bits(0x7FF8000000000000), 0, 0x7FF8000000000000},
};

class ArithmeticRule : public testing::TestWithParam<Implementation> {};

TEST_P(ArithmeticRule, GivesTheHandWorkedResults) {
  for (const Case& row : cases) {
    const double result = apply(GetParam(), row.operation, row.a, row.b, row.c);
    EXPECT_EQ(bits_of(result), row.expected) << row.name;
  }
}

INSTANTIATE_TEST_SUITE_P(AllPaths, ArithmeticRule, testing::ValuesIn(implementations()),
                         [](const auto& info) { return info.param.name; });

TEST(ArithmeticRule, PlainDoubleArithmeticDiffersOnThePriceExample) {
  const double single_rounding = 3070.95 * 0.05;
  EXPECT_EQ(bits_of(single_rounding), 0x406331851EB851EBu);
}

TEST(ExtendedMultiply, PartialProductsMatchTheCompilersProduct) {
  std::mt19937_64 random(7);
  std::vector<std::pair<std::uint64_t, std::uint64_t>> operands{
      {~std::uint64_t{0}, ~std::uint64_t{0}}, {0, ~std::uint64_t{0}}, {0xFFFFFFFF, 0xFFFFFFFF}};
  for (int i = 0; i < 100000; ++i) operands.emplace_back(random(), random());
  for (const auto& [a, b] : operands) {
    const extended::Uint128 expected = extended::multiply(a, b);
    const extended::Uint128 by_parts = extended::multiply_by_parts(a, b);
    ASSERT_EQ(by_parts.high, expected.high) << a << " * " << b;
    ASSERT_EQ(by_parts.low, expected.low) << a << " * " << b;
  }
#if ABACUS_COMPILER_HAS_INT128
  __extension__ using Native128 = unsigned __int128;
  const Native128 check = static_cast<Native128>(0xFFFFFFFFFFFFFFFFu) * 0xFFFFFFFFFFFFFFFFu;
  EXPECT_EQ(extended::multiply_by_parts(~std::uint64_t{0}, ~std::uint64_t{0}).high,
            static_cast<std::uint64_t>(check >> 64));
#endif
}

// Operands from doubles never lose a decisive bit when aligned; an extended
// partial sum with all 64 bits in use can.
TEST(ExtendedSum, BitShiftedOutWhenAligningStillBreaksATie) {
  using extended::ExtendedNumber;
  const ExtendedNumber large{ExtendedNumber::Kind::finite, false, 64, std::uint64_t{1} << 63};
  const ExtendedNumber small{ExtendedNumber::Kind::finite, false, 0, (std::uint64_t{1} << 63) + 1};
  // 2^127 + 2^63 + 1: just above the tie between 2^127 and 2^127 + 2^64.
  const ExtendedNumber total = extended::sum(large, small);
  EXPECT_EQ(total.exponent, 64);
  EXPECT_EQ(total.significand, (std::uint64_t{1} << 63) + 1);
}

#if ABACUS_HAS_NATIVE_X87

#ifdef NDEBUG
constexpr int operands_per_family = 1'000'000;
#else
// Sanitizer builds run several times slower.
constexpr int operands_per_family = 250'000;
#endif

// Operands that make the portable path work hard: every bit pattern, prices,
// significands with few bits set (their exact sums and products often sit
// on or next to a tie), pairs whose sum sits next to a tie, and the edges of
// the exponent range.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  double any_bits() {
    std::uint64_t bits = random_();
    // The x87 unit quiets a signalling NaN on loading it but not as a memory
    // operand, so its result depends on the instruction the compiler picks.
    // The arithmetic never sees one: nothing produces them.
    if ((bits & exponent_bits) == exponent_bits) bits |= quiet_bit;
    return from_bits(bits);
  }

  double price() {
    const double cents = static_cast<double>(random_() % 100'000'000);
    const double value = cents / (random_() % 2 == 0 ? 100.0 : 1000.0);
    return random_() % 8 == 0 ? -value : value;
  }

  bool coin() { return random_() % 2 == 0; }

  double quantity() { return static_cast<double>(1 + random_() % 30); }

  double sparse(int smallest_exponent, int largest_exponent) {
    std::uint64_t significand = implicit_bit;
    const int extra_bits = static_cast<int>(random_() % 4);
    for (int i = 0; i < extra_bits; ++i) significand |= std::uint64_t{1} << (random_() % 52);
    if (random_() % 4 == 0) significand = (implicit_bit << 1) - 1 - (significand & 0xFF);
    const int exponent = smallest_exponent +
                         static_cast<int>(random_() % (largest_exponent - smallest_exponent + 1));
    const double value = std::ldexp(static_cast<double>(significand), exponent - 52);
    return random_() % 2 == 0 ? -value : value;
  }

  // A binade where the fast paths for operands of close exponents end:
  // next to the subnormals, at 2^-970 and 2^969, next to the largest.
  int binade_near_a_limit() {
    const int binades[] = {-1018, -970, -1, 969, 1019};
    return binades[random_() % std::size(binades)];
  }

  // An operand whose exponent lies at most 6 binades from `binade`, so that
  // a few of them are as far apart as those fast paths allow and a few are
  // one binade further.
  double within_a_few_binades_of(int binade) {
    const int exponent = std::clamp(binade - 6 + static_cast<int>(random_() % 13), -1022, 1023);
    if (coin()) return sparse(exponent, exponent);
    const double significand = 1.0 + static_cast<double>(random_() >> 12) * 0x1p-52;
    const double value = std::ldexp(significand, exponent);
    return coin() ? -value : value;
  }

  // A number close to half the spacing of the doubles around `near`.
  double next_to_half_a_step(double near) {
    int exponent;
    std::frexp(near, &exponent);
    const double half_step = std::ldexp(1.0, exponent - 54);
    const int nudge = static_cast<int>(random_() % 120) - 60;
    double offset = half_step;
    if (nudge != 0) offset += std::ldexp(half_step, -std::abs(nudge)) * (nudge < 0 ? -1 : 1);
    if (random_() % 3 == 0) offset = std::nextafter(offset, random_() % 2 ? infinity : 0.0);
    return random_() % 2 == 0 ? offset : -offset;
  }

  double edge() {
    switch (random_() % 6) {
      case 0:
        return from_bits(random_() % (implicit_bit << 1));  // subnormal or just above
      case 1:
        return from_bits(exponent_field(infinite_exponent - 1) +
                         random_() % implicit_bit);  // largest binade
      case 2:
        return sparse(-1074 + 52, -1000);
      case 3:
        return sparse(900, 1023);
      case 4: {
        const double specials[] = {0.0,
                                   -0.0,
                                   infinity,
                                   -infinity,
                                   from_bits(invalid_nan),
                                   1.0,
                                   -1.0,
                                   largest,
                                   std::ldexp(1.0, -1074),
                                   std::ldexp(1.0, -1022)};
        return specials[random_() % std::size(specials)];
      }
      default:
        return sparse(-60, 60);
    }
  }

 private:
  std::mt19937_64 random_;
};

struct Mismatch {
  int count = 0;
  std::string first;
};

void compare(Mismatch& mismatch, const char* operation, double portable_result,
             double native_result, double a, double b, double c = 0) {
  if (bits_of(portable_result) == bits_of(native_result)) return;
  if (mismatch.count++ == 0) {
    char text[256];
    std::snprintf(
        text, sizeof text, "%s(%016llx, %016llx, %016llx): portable %016llx, native %016llx",
        operation, static_cast<unsigned long long>(bits_of(a)),
        static_cast<unsigned long long>(bits_of(b)), static_cast<unsigned long long>(bits_of(c)),
        static_cast<unsigned long long>(bits_of(portable_result)),
        static_cast<unsigned long long>(bits_of(native_result)));
    mismatch.first = text;
  }
}

void compare_all(Mismatch& mismatch, double a, double b, double c) {
  compare(mismatch, "mul", portable::mul(a, b), native::mul(a, b), a, b);
  compare(mismatch, "add", portable::add(a, b), native::add(a, b), a, b);
  compare(mismatch, "sub", portable::sub(a, b), native::sub(a, b), a, b);
  compare(mismatch, "sum3", portable::sum3(a, b, c), native::sum3(a, b, c), a, b, c);
}

struct Family {
  const char* name;
  std::uint64_t seed;
  void (*draw)(OperandSource&, double&, double&, double&);
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Family& value, std::ostream* out) {
  *out << value.name;
}

const Family families[] = {
    {"any_bits", 1,
     [](OperandSource& source, double& a, double& b, double& c) {
       a = source.any_bits();
       b = source.any_bits();
       c = source.any_bits();
     }},
    {"prices", 2,
     [](OperandSource& source, double& a, double& b, double& c) {
       a = source.price();
       b = source.coin() ? source.quantity() : source.price();
       c = source.price();
     }},
    {"sparse_significands", 3,
     [](OperandSource& source, double& a, double& b, double& c) {
       a = source.sparse(-70, 70);
       b = source.sparse(-70, 70);
       c = source.sparse(-70, 70);
     }},
    {"sums_next_to_a_tie", 4,
     [](OperandSource& source, double& a, double& b, double& c) {
       a = source.price();
       if (a == 0) a = 1;
       b = source.next_to_half_a_step(a);
       c = source.next_to_half_a_step(a);
     }},
    {"edges", 5,
     [](OperandSource& source, double& a, double& b, double& c) {
       a = source.edge();
       b = source.edge();
       c = source.edge();
     }},
    {"close_exponents", 6,
     [](OperandSource& source, double& a, double& b, double& c) {
       const int binade = source.binade_near_a_limit();
       a = source.within_a_few_binades_of(binade);
       b = source.within_a_few_binades_of(binade);
       c = source.within_a_few_binades_of(binade);
     }},
};

class PortableMatchesNative : public testing::TestWithParam<Family> {};

TEST_P(PortableMatchesNative, BitForBit) {
  OperandSource source(GetParam().seed);
  Mismatch mismatch;
  for (int i = 0; i < operands_per_family; ++i) {
    double a;
    double b;
    double c;
    GetParam().draw(source, a, b, c);
    compare_all(mismatch, a, b, c);
    compare_all(mismatch, b, a, c);
  }
  EXPECT_EQ(mismatch.count, 0) << "first: " << mismatch.first;
}

INSTANTIATE_TEST_SUITE_P(Operands, PortableMatchesNative, testing::ValuesIn(families),
                         [](const auto& info) { return std::string(info.param.name); });

#else

TEST(PortableMatchesNative, BitForBit) {
  GTEST_SKIP() << "no x87 extended format here";
}

#endif

}  // namespace
}  // namespace abacus
