/*
 * Table-driven tests of the field model's three text operations, run over every `InputKind`.
 * `tidy` rewrites a typed text as the field's number: clamped for integers, six significant digits
 * for floats and thirteen for doubles, and empty for zero or no number. `reads_whole` tells
 * whether the entire text is one number of the kind. `accepts_character` filters typed characters.
 * A read-only field leaves text as typed, reads nothing whole and accepts every character.
 */
#include "field_model/input_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace abacus {
namespace {

// One expectation: `tidy(kind, text)` must equal `tidied`.
struct TidyRow {
  InputKind kind;
  std::string_view text;
  std::string_view tidied;
};

// Leading whitespace is skipped, the leading number is kept and anything after it is dropped, so
// "12abc" gives "12" and "- 5" gives "". Zero, "-0" and texts with no number all tidy to "".
// Integers read no point or exponent ("1e3" gives "1") and clamp to [-2147483648, 2147483647],
// even past 64 bits. A float keeps six significant digits with halves going away from zero
// ("123456.5" gives "123457"), and switches to a three-digit exponent when seven digits would be
// needed ("1234567" gives "1.23457e+006"). A double keeps thirteen digits.
const TidyRow tidy_rows[] = {
    // The examples a player meets when leaving a field.
    {InputKind::double_precision, "05", "5"},
    {InputKind::double_precision, "3.10", "3.1"},
    {InputKind::double_precision, "1.", "1"},
    {InputKind::double_precision, "0", ""},
    {InputKind::double_precision, "-", ""},
    {InputKind::double_precision, ".", ""},
    {InputKind::double_precision, "-0", ""},
    {InputKind::double_precision, "12abc", "12"},
    {InputKind::double_precision, "abc", ""},
    {InputKind::double_precision, "１２", ""},
    {InputKind::double_precision, "1e3", "1000"},
    {InputKind::integer, "007", "7"},
    {InputKind::integer, "12.5", "12"},
    {InputKind::integer, "99999999999", "2147483647"},
    {InputKind::single_precision, "123456.5", "123457"},
    {InputKind::single_precision, "1234567", "1.23457e+006"},
    {InputKind::single_precision, "0.1234565", "0.123457"},

    {InputKind::read_only, "05", "05"},
    {InputKind::read_only, "abc", "abc"},
    {InputKind::read_only, "", ""},

    {InputKind::double_precision, "", ""},
    {InputKind::double_precision, "  12.50xyz", "12.5"},
    {InputKind::double_precision, "1e999", "1.#INF"},
    {InputKind::double_precision, "-1e999", "-1.#INF"},
    {InputKind::double_precision, "1234567890123456", "1.234567890123e+015"},

    {InputKind::integer, "", ""},
    {InputKind::integer, "-0", ""},
    {InputKind::integer, "+5", "5"},
    {InputKind::integer, " +5", "5"},
    {InputKind::integer, "\t\n\v\f\r 42x", "42"},
    {InputKind::integer, "-12", "-12"},
    {InputKind::integer, "- 5", ""},
    {InputKind::integer, "+-5", ""},
    {InputKind::integer, "1e3", "1"},
    {InputKind::integer, "abc", ""},
    {InputKind::integer, "１２", ""},
    {InputKind::integer, "2147483647", "2147483647"},
    {InputKind::integer, "2147483648", "2147483647"},
    {InputKind::integer, "-2147483648", "-2147483648"},
    {InputKind::integer, "-99999999999", "-2147483648"},
    // Beyond 64 bits the magnitude must not wrap around to a small number.
    {InputKind::integer, "18446744073709551617", "2147483647"},
    {InputKind::integer, "99999999999999999999999999999", "2147483647"},
    {InputKind::integer, "-99999999999999999999999999999", "-2147483648"},

    {InputKind::single_precision, "", ""},
    {InputKind::single_precision, "-0", ""},
    {InputKind::single_precision, "0.1", "0.1"},
    {InputKind::single_precision, "-2.5", "-2.5"},
    // 16777217 is no float; it rounds to 16777216 before the six digits.
    {InputKind::single_precision, "16777217", "1.67772e+007"},
    // The six digits come from the float, not from the double typed:
    // 1.000045 is the float 1.0000449419…, 12345.65 the float 12345.650390625.
    {InputKind::single_precision, "1.000045", "1.00004"},
    {InputKind::single_precision, "12345.65", "12345.7"},
    // The halves go away from zero on the magnitude.
    {InputKind::single_precision, "-123456.5", "-123457"},
    {InputKind::single_precision, "1e39", "1.#INF"},
    {InputKind::single_precision, "-1e39", "-1.#INF"},
    // Beyond the largest float by less than half a float step: no overflow.
    {InputKind::single_precision, "3.40282356e38", "3.40282e+038"},
    {InputKind::single_precision, "1e-50", ""},
};

// The kind is printed as its integer value, so a failing row can be found by kind and text.
TEST(Tidy, WritesTheLeadingNumberTheFieldsWay) {
  for (const TidyRow& row : tidy_rows) {
    EXPECT_EQ(tidy(row.kind, row.text), row.tidied)
        << "kind " << static_cast<int>(row.kind) << ", text \"" << row.text << "\"";
  }
}

// Tidy must be a fixed point on its own output, including texts that round, clamp or switch to
// exponent form. For example, the single-precision "1234567" gives "1.23457e+006", which reads as
// 1234570 and is written back the same way.
TEST(Tidy, TidyingATidiedTextChangesNothing) {
  const std::string_view texts[] = {"05",        "3.10",      "12abc",    "0.1",
                                    "1234567",   "0.1234565", "-7.25e-3", "99999999999",
                                    "1e21",      "123456.5",  "1e-40",    "0.30000000000000004",
                                    "9.9999995", "-0.0000001"};
  // `read_only` is left out because the table already shows it returns the text unchanged.
  for (const InputKind kind :
       {InputKind::integer, InputKind::single_precision, InputKind::double_precision}) {
    for (const std::string_view text : texts) {
      const std::string once = tidy(kind, text);
      EXPECT_EQ(tidy(kind, once), once) << "kind " << static_cast<int>(kind) << ", text " << text;
    }
  }
}

// "1.#INF" is not a number text: the second tidy reads only its leading "1." and stops at "#", so
// an infinity does not survive a second tidy.
TEST(Tidy, AnInfinityReadsBackAsOne) {
  EXPECT_EQ(tidy(InputKind::double_precision, tidy(InputKind::double_precision, "1e999")), "1");
  EXPECT_EQ(tidy(InputKind::single_precision, tidy(InputKind::single_precision, "-1e39")), "-1");
}

// Whether the tidy reads a text whole, one column per numeric kind (a
// read-only field reads nothing).
struct ReadsWholeRow {
  std::string_view text;
  bool integer;
  bool single_precision;
  bool double_precision;
};

// Integers read whole only an optional sign and digits after whitespace. The float kinds also take
// a point and an exponent written with e, E or d. A dangling "e" or "e+", a second point, a comma,
// trailing space or any non-ASCII digit each stop the read short.
const ReadsWholeRow reads_whole_rows[] = {
    {"12", true, true, true},          {"007", true, true, true},
    {" -5", true, true, true},         {"+5", true, true, true},
    {"99999999999", true, true, true},  // the tidy clamps or rounds it; it is read whole
    {"1.5", false, true, true},        {"1.", false, true, true},
    {".5", false, true, true},         {"1e3", false, true, true},
    {"1E-3", false, true, true},       {"1d3", false, true, true},
    {"1e999", false, true, true},      {"", false, false, false},
    {" ", false, false, false},        {"-", false, false, false},
    {".", false, false, false},        {"1.2.3", false, false, false},
    {"12ab", false, false, false},     {"1,000", false, false, false},
    {"1e", false, false, false},       {"1e+", false, false, false},
    {"5 ", false, false, false},       {"１", false, false, false},
    {"1.#INF", false, false, false},
};

// A read-only field is never read whole, whatever the text.
TEST(ReadsWhole, NothingAfterTheNumberOfTheKind) {
  for (const ReadsWholeRow& row : reads_whole_rows) {
    EXPECT_FALSE(reads_whole(InputKind::read_only, row.text)) << row.text;
    EXPECT_EQ(reads_whole(InputKind::integer, row.text), row.integer) << row.text;
    EXPECT_EQ(reads_whole(InputKind::single_precision, row.text), row.single_precision) << row.text;
    EXPECT_EQ(reads_whole(InputKind::double_precision, row.text), row.double_precision) << row.text;
  }
}

// Which typed characters reach a field, one column per kind.
struct FilterRow {
  const char* name;
  char32_t character;
  bool read_only;
  bool integer;
  bool single_precision;
  bool double_precision;
};

// Every numeric kind takes the ASCII digits, minus, and control characters below space (from
// backspace up to 0x1F). Only the float kinds also take the point. Plus, letters including the
// exponent letter, space, delete and every non-ASCII character are refused, even though `tidy`
// itself reads plus and exponents.
const FilterRow filter_rows[] = {
    {"digit zero", U'0', true, true, true, true},
    {"digit nine", U'9', true, true, true, true},
    {"minus", U'-', true, true, true, true},
    {"point", U'.', true, false, true, true},
    {"plus", U'+', true, false, false, false},
    {"exponent letter", U'e', true, false, false, false},
    {"letter", U'x', true, false, false, false},
    {"space", U' ', true, false, false, false},
    {"comma", U',', true, false, false, false},
    {"delete", U'\x7F', true, false, false, false},
    {"full-width one", U'\uFF11', true, false, false, false},
    {"full-width point", U'\uFF0E', true, false, false, false},
    {"ideograph", U'\u4E2D', true, false, false, false},
    {"backspace", U'\b', true, true, true, true},
    {"ctrl+c", U'\x03', true, true, true, true},
    {"ctrl+v", U'\x16', true, true, true, true},
    {"ctrl+x", U'\x18', true, true, true, true},
    {"ctrl+z", U'\x1A', true, true, true, true},
    {"unit separator", U'\x1F', true, true, true, true},
};

// Each character is checked against all four kinds, and `row.name` identifies the failing row.
TEST(AcceptsCharacter, FollowsTheTablePerKind) {
  for (const FilterRow& row : filter_rows) {
    EXPECT_EQ(accepts_character(InputKind::read_only, row.character), row.read_only) << row.name;
    EXPECT_EQ(accepts_character(InputKind::integer, row.character), row.integer) << row.name;
    EXPECT_EQ(accepts_character(InputKind::single_precision, row.character), row.single_precision)
        << row.name;
    EXPECT_EQ(accepts_character(InputKind::double_precision, row.character), row.double_precision)
        << row.name;
  }
}

}  // namespace
}  // namespace abacus
