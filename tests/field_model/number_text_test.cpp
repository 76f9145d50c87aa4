/*
 * Tests number_text's readers (to_number, to_number_unfolded), writers (to_text, to_short_text)
 * and number_length_unfolded with fixed tables. Reader rows go through expect_reads, which
 * compares by bit pattern. Writer rows go through expect_writes, which compares texts. The tables
 * fix the layout in detail. A reader takes the leading number after whitespace, or +0 when there
 * is none. to_number folds full-width forms and drops bytes that are not UTF-8, while
 * to_number_unfolded stops at both. An exact tie goes toward zero, and at most 24 digits are read.
 * Output uses 13 or 6 digits with half-up rounding and three-digit exponents.
 */
#include "field_model/number_text.h"

#include "field_model/double_bits.h"
#include "number_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace abacus {
namespace {

using double_bits::bits_of;
using double_bits::from_bits;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

// One reader case: the input text and the double it must give, bit for bit.
struct ReadRow {
  std::string text;
  double expected;
};

// Numbers compare by bit pattern, so that -0 and +0 differ.
void expect_reads(double (*read)(std::string_view), const std::vector<ReadRow>& rows) {
  for (const auto& row : rows) {
    // Either reader fits, since both take a string_view and return a double.
    const double actual = read(row.text);
    EXPECT_EQ(bits_of(actual), bits_of(row.expected))
        << "text \"" << row.text << "\" read as " << actual << ", expected " << row.expected;
  }
}

// The price texts a player may type, and what each one means: the leading
// number, or +0 when there is none.
TEST(ToNumber, ReadsTheLeadingNumber) {
  // "inf", "nan" and "0x1A" read as 0 or the leading 0, so no special words or hex are understood.
  // "1.#INF" reads as 1, so to_text's non-finite texts do not read back. A comma, space, second
  // sign or second point ends the number. An 'e' with no digits after it is left unread, so "1e+"
  // is just 1. A sign with no digits gives +0, but "-0" keeps its sign.
  expect_reads(to_number, {
                              {"", 0.0},
                              {" ", 0.0},
                              {"abc", 0.0},
                              {".", 0.0},
                              {"-", 0.0},
                              {"+", 0.0},
                              {"e5", 0.0},
                              {".e5", 0.0},
                              {"--5", 0.0},
                              {"+-5", 0.0},
                              {"- 5", 0.0},
                              {"inf", 0.0},
                              {"nan", 0.0},
                              {"$12", 0.0},
                              {"￥12", 0.0},
                              {"0x1A", 0.0},
                              {"0e5", 0.0},
                              {"-0", -0.0},
                              {"-0.000", -0.0},
                              {"-0e9", -0.0},
                              {"12abc", 12},
                              {"  12", 12},
                              {"\t\n12", 12},
                              {"\v\f\r12", 12},
                              {"00012", 12},
                              {"12元", 12},
                              {"1,234", 1},
                              {"1 234", 1},
                              {"1+5", 1},
                              {"1-2", 1},
                              {"1e", 1},
                              {"1e+", 1},
                              {"1ex", 1},
                              {"1.#INF", 1},
                              {"1.#QNAN", 1},
                              {"-1.#INF", -1},
                              {"-1.#IND", -1},
                              {"1.5.5", 1.5},
                              {"-.5", -0.5},
                              {".5", 0.5},
                              {"5.", 5},
                              {"5.e2", 500},
                              {"1e3", 1000},
                              {"1E3", 1000},
                              {"1d3", 1000},
                              {"1D3", 1000},
                              {"1e+3", 1000},
                              {"1e0003", 1000},
                              {"1e-3", 0.001},
                              {"0.000123", 0.000123},
                              {"   -00012.50e+0002xyz", -1250},
                              {"0.1", 0x1.999999999999ap-4},
                          });
}

// Full-width forms typed by an input method read as their ASCII twins.
TEST(ToNumber, FoldsFullWidthForms) {
  // U+3000 counts as leading whitespace. The full-width point, signs and exponent letters act like
  // their ASCII twins. The full-width comma and space still end the number, so "１，２３４" is 1.
  expect_reads(to_number, {
                              {"１２元", 12},
                              {"\u3000１２", 12},
                              {"１２．５", 12.5},
                              {"－３", -3},
                              {"＋３", 3},
                              {"１ｅ３", 1000},
                              {"１Ｅ３", 1000},
                              {"１ｄ３", 1000},
                              {"１，２３４", 1},
                              {"１\u3000２", 1},
                          });
}

// A broken UTF-8 text loses the offending bytes one at a time and reads on.
TEST(ToNumber, DropsBytesThatAreNotUtf8) {
  // Dropping a bad byte joins its neighbours, so "1\xFF2" reads as 12, not 1. A lead byte whose
  // sequence breaks off is dropped alone, and the next byte is tried afresh.
  expect_reads(to_number, {
                              {"1\xFF"
                               "2",
                               12},
                              {"\xE3\x80"
                               "5",
                               5},  // an ideographic space cut short
                              {"\xED\xA0\x80"
                               "7",
                               7},  // a surrogate
                              {"\xC0\xB1"
                               "2",
                               2},  // an overlong "1"
                              {"\xF4\x90\x80\x80"
                               "8",
                               8},  // beyond U+10FFFF
                              {"3\xEF\xBC", 3},
                              {"\x80\x80-4", -4},
                          });
}

TEST(ToNumberUnfolded, FullWidthCharactersEndTheNumber) {
  // Here any non-ASCII byte ends the number. "1\xFF2" therefore reads as 1, where to_number gives
  // 12, and a full-width first digit gives +0.
  expect_reads(to_number_unfolded, {
                                       {"１２", 0.0},
                                       {"\u3000"
                                        "12",
                                        0.0},
                                       {"12\xEF\xBC\x93", 12},
                                       {"1\xFF"
                                        "2",
                                        1},
                                       {"   -00012.50e+0002xyz", -1250},
                                       {"-0", -0.0},
                                       {"1e999", kInfinity},
                                       {"9007199254740995", 9007199254740994.0},
                                   });
}

// Exact ties between two doubles go to the one nearer zero, not to the even one.
TEST(ToNumber, ATieRoundsTowardZero) {
  // 9007199254740995 lies halfway between 2^53+2 and 2^53+4. Ties to even would pick ...996, whose
  // significand is even, but this reader picks ...994. The last row is a hair above the tie, so it
  // rounds up.
  expect_reads(to_number, {
                              {"9007199254740993", 9007199254740992.0},
                              {"9007199254740995", 9007199254740994.0},
                              {"-9007199254740995", -9007199254740994.0},
                              {"18014398509481990", 18014398509481988.0},
                              {"4503599627370497.5", 4503599627370497.0},
                              {"-4503599627370497.5", -4503599627370497.0},
                              {"9007199254740995.0000001", 9007199254740996.0},
                          });
}

// A quotient of the digits by a power of ten, rounded first to the x87's 64
// bits and then to a double, reads these one step low. Bits, not literals,
// say what they mean.
TEST(ToNumber, ShortDecimalsAreRoundedOnce) {
  // Expected results are raw bit patterns, so no decimal literal or x87 conversion can change
  // them.
  struct BitsRow {
    const char* text;
    std::uint64_t bits;
  };
  for (const auto& row : std::vector<BitsRow>{
           {"0.064186", 0x3FB06E7E62DC6E2B},
           {"0.002877", 0x3F6791819D2391D5},
           {"0.011227", 0x3F86FE2E6EA85447},
           {"0.024421", 0x3F9901D19157ABB9},
           {"-0.148493", 0xBFC301D19157ABB9},
       }) {
    // Both readers must agree here, since these texts hold only ASCII.
    EXPECT_EQ(bits_of(to_number(row.text)), row.bits) << row.text;
    EXPECT_EQ(bits_of(to_number_unfolded(row.text)), row.bits) << row.text;
  }
}

// Only 24 digits count, rounded half up on the 25th; what follows is not read.
TEST(ToNumber, ReadsTwentyFiveDigitsAtMost) {
  // Worked cases follow. In "9007199254740994.999999995" the 24 digits are ...994.99999999, and
  // the 5 in the 25th place carries them to ...995, a tie that goes to ...994. In
  // "999999999999999999999999.5" the 24 nines carry to 1e24.
  expect_reads(to_number, {
                              // Exactly above the tie, but read as the tie itself.
                              {"9007199254740993.000000004", 9007199254740992.0},
                              {"9007199254740993.00000000049", 9007199254740992.0},
                              // A 5 in the 25th place rounds up onto the tie.
                              {"9007199254740994.999999995", 9007199254740994.0},
                              {"9007199254740994.9999999951", 9007199254740994.0},
                              {"1.797693134862315807937289e308", kInfinity},
                              {"1.797693134862315807937284999e308", kLargest},
                              {"999999999999999999999999.5", 1e24},
                          });
}

TEST(ToNumber, OverflowsAndUnderflowsKeepTheSign) {
  // The overflow point sits between the 24-digit texts ...728e308, which reads as the largest
  // double, and ...729e308, which reads as infinity. Underflow keeps the sign, so -1e-999 gives
  // -0. The smallest-subnormal cutoff falls between ...328e-324 and ...327e-324.
  expect_reads(to_number, {
                              {"1.7976931348623157e308", kLargest},
                              {"1.79769313486231580793728e308", kLargest},
                              {"1.79769313486231580793729e308", kInfinity},
                              {"1.7976931348623159e308", kInfinity},
                              {"1e999", kInfinity},
                              {"1e5201", kInfinity},
                              {"-1e999", -kInfinity},
                              {"1e-999", 0.0},
                              {"-1e-999", -0.0},
                              {"1e99999999999999999999", kInfinity},
                              {"1e-99999999999999999999", 0.0},
                              {"4.9406564584124654e-324", kSmallestSubnormal},
                              {"2.4703282292062328e-324", kSmallestSubnormal},
                              {"-2.4703282292062328e-324", -kSmallestSubnormal},
                              {"2.4703282292062327e-324", 0.0},
                              {"2.2250738585072014e-308", 0x1p-1022},
                              {"2.2250738585072009e-308", 0x0.fffffffffffffp-1022},
                          });
}

TEST(ToNumber, ExponentLeadingZerosAreSkipped) {
  // Leading zeros in the exponent are skipped before any count or saturation. Twenty-odd zeros
  // therefore change nothing.
  expect_reads(to_number, {
                              {"1e000000000000000000003", 1000},
                              {"1e-0000000000000000000000000000300", 1e-300},
                              {"1e+0000000000000000000000000000000", 1},
                          });
}

// The exponent part saturates at 5201 while the mantissa's own scale does
// not, so long mantissas can pull a saturated exponent back into range.
TEST(ToNumber, ExponentPartSaturatesBeyond5200) {
  // "1" and 5300 zeros is 10^5300, and e-99999 saturates to -5201, so the result is 10^99. e-5202
  // gives the same as e-5201, which shows the clamp. In the second row, 10^-5301 times the
  // saturated 10^5201 gives 10^-100.
  expect_reads(to_number,
               {
                   {reference::joined({"1", std::string(5300, '0'), "e-99999"}), 1e99},
                   {reference::joined({"0.", std::string(5300, '0'), "1e99999"}), 1e-100},
                   {reference::joined({"1", std::string(5300, '0'), "e-5201"}), 1e99},
                   {reference::joined({"1", std::string(5300, '0'), "e-5202"}), 1e99},
               });
}

// One writer case: the value and the exact text it must give.
struct WriteRow {
  double value;
  std::string expected;
};

void expect_writes(std::string (*write)(double), const std::vector<WriteRow>& rows) {
  for (const auto& row : rows) {
    // Printing the hexfloat and raw bits shows which double failed. Decimal output could hide a
    // difference of one step.
    EXPECT_EQ(write(row.value), row.expected) << "value " << std::hexfloat << row.value << " (bits "
                                              << std::hex << bits_of(row.value) << ")";
  }
}

TEST(ToText, WritesThirteenDigitsInTheFieldLayout) {
  // Plain notation holds up to 13 integer digits, so 1e12 stays plain while 1e13 switches. Small
  // values switch below 0.0001. Exponents carry a sign and at least three digits, and -0 writes as
  // "0". 0.1+0.2 writes "0.3" because 13 digits drop its binary error.
  expect_writes(to_text, {
                             {0.0, "0"},
                             {-0.0, "0"},
                             {3, "3"},
                             {1.5, "1.5"},
                             {-0.5, "-0.5"},
                             {0x1.3333333333334p-2, "0.3"},  // 0.1 + 0.2
                             {0x1.9999999999998p-3, "0.2"},  // 0.3 - 0.1
                             {1.0 / 3, "0.3333333333333"},
                             {123456.789, "123456.789"},
                             {1e12, "1000000000000"},
                             {1e13, "1e+013"},
                             {1e15, "1e+015"},
                             {1e16, "1e+016"},
                             {1e21, "1e+021"},
                             {0.0001, "0.0001"},
                             {0.00001, "1e-005"},
                             {1.5e-7, "1.5e-007"},
                             {123456789012345.0, "1.234567890123e+014"},
                             {12345678901234567890.0, "1.234567890123e+019"},
                             {1e100, "1e+100"},
                             {-2.5e-300, "-2.5e-300"},
                             {kSmallestSubnormal, "4.940656458412e-324"},
                             {kLargest, "1.797693134862e+308"},
                         });
}

// Two roundings, both half up, give other texts than one rounding or ties to even.
TEST(ToText, RoundsHalfUpTwice) {
  // The value is first rounded half up to 17 significant digits, then that text half up to 13. For
  // 999999999999.949951…, 17 digits give 999999999999.94995, and the 14th digit 4 keeps
  // "999999999999.9".
  expect_writes(to_text, {
                             // exactly representable: ties to even would keep ...122
                             {1234567890122.5, "1234567890123"},
                             // the carry moves the value into the exponent form
                             {9999999999999.5, "1e+013"},
                             // 1.44677247152349996994...: 17 digits give ...5235, then up
                             {1.4467724715235, "1.446772471524"},
                             // 999999999999.949951...
                             {999999999999.95, "999999999999.9"},
                             {-1234567890122.5, "-1234567890123"},
                         });
}

// The rows hold bits, and the bits go straight into to_text: on 32-bit x86 a
// double copied through the x87 unit turns a signalling NaN quiet.
TEST(ToText, NonFiniteValuesHaveTheirOwnTexts) {
  // Bits rather than doubles are used, so the NaN payloads stay intact up to the call.
  struct BitsRow {
    std::uint64_t bits;
    const char* expected;
  };
  for (const auto& row : std::vector<BitsRow>{
           {0x7FF0000000000000, "1.#INF"},
           {0xFFF0000000000000, "-1.#INF"},
           {0xFFF8000000000000, "-1.#IND"},
           {0x7FF8000000000000, "1.#QNAN"},
           {0xFFF8000000000001, "-1.#QNAN"},
           {0x7FF0000000000001, "1.#SNAN"},
           {0xFFF4000000000000, "-1.#SNAN"},
           {0x7FF7FFFFFFFFFFFF, "1.#SNAN"},
       }) {
    // Both writers give the same texts for infinities and NaNs. The sign bit adds "-". The
    // negative default quiet NaN writes "#IND", other quiet NaNs write "#QNAN", and NaNs with the
    // quiet bit clear write "#SNAN".
    EXPECT_EQ(to_text(from_bits(row.bits)), row.expected) << std::hex << row.bits;
    EXPECT_EQ(to_short_text(from_bits(row.bits)), row.expected) << std::hex << row.bits;
  }
}

TEST(ToShortText, WritesSixDigitsInTheSameLayout) {
  // 123456.5 rounds half up to 123457. 999999.5 carries to seven digits and so switches to
  // "1e+006". 3.0999999046325684 shows as "3.1" because only six digits are kept.
  expect_writes(to_short_text, {
                                   {0.0, "0"},
                                   {1234570, "1.23457e+006"},
                                   {123456.5, "123457"},
                                   {123456.4, "123456"},
                                   {-123456.5, "-123457"},
                                   {999999.4, "999999"},
                                   {999999.5, "1e+006"},
                                   {1e6, "1e+006"},
                                   {100000, "100000"},
                                   {0.0001, "0.0001"},
                                   {0.00001234567, "1.23457e-005"},
                                   {2.5, "2.5"},
                                   {0.1, "0.1"},
                                   {1.0 / 3, "0.333333"},
                                   {3.0999999046325684, "3.1"},  // the float nearest 3.1
                                   {kSmallestSubnormal, "4.94066e-324"},
                                   {kInfinity, "1.#INF"},
                               });
}

// The examples in the header's comments.
TEST(NumberText, HeaderExamplesHold) {
  EXPECT_EQ(to_number("12abc"), 12);
  EXPECT_EQ(to_number("  -00012.50e+0002xyz"), -1250);
  EXPECT_EQ(to_number("1,234"), 1);
  EXPECT_EQ(to_number("１２．５"), 12.5);
  EXPECT_EQ(to_number("9007199254740995"), 9007199254740994.0);
  EXPECT_EQ(to_number("1e999"), kInfinity);
  EXPECT_TRUE(std::signbit(to_number("-0")));
  EXPECT_EQ(to_number("inf"), 0);
  EXPECT_EQ(to_number("1.#INF"), 1);
  EXPECT_EQ(to_text(3), "3");
  EXPECT_EQ(to_text(0.1 + 0.2), "0.3");
  EXPECT_EQ(to_text(1e13), "1e+013");
  EXPECT_EQ(to_text(-0.0), "0");
  EXPECT_EQ(to_text(1234567890122.5), "1234567890123");
  EXPECT_EQ(to_text(kInfinity), "1.#INF");
  EXPECT_EQ(to_short_text(1234570), "1.23457e+006");
  // The length counts leading whitespace and the sign, so " -1.5e3x" gives 7. An 'e' without
  // exponent digits is left out, and a bare sign or point gives 0.
  EXPECT_EQ(number_length_unfolded("12abc"), 2u);
  EXPECT_EQ(number_length_unfolded(" -1.5e3x"), 7u);
  EXPECT_EQ(number_length_unfolded("1.2.3"), 3u);
  EXPECT_EQ(number_length_unfolded("1."), 2u);
  EXPECT_EQ(number_length_unfolded("1e"), 1u);
  EXPECT_EQ(number_length_unfolded("1e+"), 1u);
  EXPECT_EQ(number_length_unfolded("-"), 0u);
  EXPECT_EQ(number_length_unfolded("."), 0u);
  EXPECT_EQ(number_length_unfolded("１"), 0u);
}

// The part the length covers reads as the same number as the whole text, and
// reads whole on its own: the length is where the reading stops.
TEST(NumberLengthUnfolded, CoversExactlyWhatTheReadingTakes) {
  // The texts mix trailing junk, dangling exponents, ties, overflow, underflow, the "1.#INF" form,
  // non-ASCII bytes, and more digits than are read.
  const std::string_view texts[] = {"7",
                                    "12abc",
                                    "  -00012.50e+0002xyz",
                                    "1e-3x",
                                    "1d3",
                                    "1E+",
                                    ".5.",
                                    "+.5e",
                                    "1,234",
                                    "9007199254740995",
                                    "1e999",
                                    "1e-9999",
                                    "0.000e5z",
                                    "\t12 ",
                                    "1.#INF",
                                    "5\xff",
                                    "12３",
                                    "-.e5",
                                    "00",
                                    "1e5200",
                                    "1e00005",
                                    "abc",
                                    "-0",
                                    "12345678901234567890123456789"};
  for (const std::string_view text : texts) {
    const std::size_t length = number_length_unfolded(text);
    // The length never runs past the text, so the substr below stays in bounds.
    ASSERT_LE(length, text.size()) << text;
    const std::string_view number = text.substr(0, length);
    // Cutting the text at the length must not change the reading. Nothing after that point may
    // affect the value.
    EXPECT_EQ(bits_of(to_number_unfolded(number)), bits_of(to_number_unfolded(text))) << text;
    // The prefix must measure as its full self. Otherwise the length would stop short of what the
    // reader consumed.
    EXPECT_EQ(number_length_unfolded(number), length) << text;
  }
}

}  // namespace
}  // namespace abacus
