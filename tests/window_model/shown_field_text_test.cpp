#include "window_model/shown_field_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace abacus {
namespace {

// Every code unit 6 wide (a surrogate pair 12), the ellipsis 8.
int width(std::u16string_view text) {
  int total = 0;
  for (const char16_t unit : text) total += unit == u'\u2026' ? 8 : 6;
  return total;
}

struct ShownCase {
  const char* name;
  std::u16string text;
  bool focused;
  int room;
  std::u16string shown;
};

void PrintTo(const ShownCase& value, std::ostream* out) {
  *out << value.name;
}

const ShownCase kCases[] = {
    {"the_header_example_cut", u"3999996", false, 40, u"39999\u2026"},
    {"the_header_example_focused", u"3999996", true, 40, u"3999996"},
    {"six_digits_fit_whole", u"399999", false, 40, u"399999"},
    {"exactly_as_wide_as_the_room", u"123456", false, 36, u"123456"},
    {"one_pixel_short_cuts_it", u"123456", false, 35, u"1234\u2026"},
    {"an_exponent_cut_early", u"1.999999999998e+015", false, 40, u"1.999\u2026"},
    {"empty_text", u"", false, 0, u""},
    {"no_room_but_the_ellipsis", u"12", false, 9, u"\u2026"},
    {"not_even_the_ellipsis_fits", u"12", false, 3, u"\u2026"},
    // The pair "😀" is 12 wide: it goes whole or not at all.
    {"a_surrogate_pair_is_never_split", u"1\U0001F600\U0001F600", false, 26, u"1\U0001F600\u2026"},
    {"a_surrogate_pair_that_does_not_fit_is_left_out", u"1\U0001F600\U0001F600", false, 25,
     u"1\u2026"},
};

class ShownFieldText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownFieldText, CutsWithAnEllipsisOnlyWithoutTheFocus) {
  const ShownCase& c = GetParam();
  EXPECT_EQ(shown_field_text(c.text, c.focused, c.room, width), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownFieldText, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A cut text is the start of the whole one, ends in the ellipsis and fits,
// for every room from nothing to the whole width.
TEST(ShownFieldTextRooms, EveryCutIsAStartThatFits) {
  const std::u16string text = u"2.147462172164e+014";
  for (int room = 8; room <= width(text); ++room) {
    const std::u16string shown = shown_field_text(text, false, room, width);
    SCOPED_TRACE(room);
    EXPECT_LE(width(shown), room);
    if (shown == text) continue;
    ASSERT_TRUE(shown.ends_with(kCutTextEnd));
    EXPECT_TRUE(text.starts_with(shown.substr(0, shown.size() - 1)));
    // One more character would not fit.
    const std::size_t kept = shown.size() - 1;
    EXPECT_GT(width(text.substr(0, kept + 1)) + 8, room);
  }
}

// A pasted megabyte is measured only as far as the room reaches, at every
// paint, and a start filled with characters of no width still leaves the
// whole text measured, so the answer stays right.
TEST(ShownFieldTextRooms, AMegabyteIsMeasuredOnlyAsFarAsTheRoomReaches) {
  const std::u16string megabyte(1 << 20, u'7');
  std::size_t longest_measured = 0;
  const auto counting_width = [&](std::u16string_view text) {
    longest_measured = std::max(longest_measured, text.size());
    return width(text);
  };
  EXPECT_EQ(shown_field_text(megabyte, false, 40, counting_width), u"77777\u2026");
  EXPECT_LE(longest_measured, 64U);

  // U+200B draws nothing: the start fits, and only the whole text tells.
  const auto no_width_spaces = [](std::u16string_view text) {
    int total = 0;
    for (const char16_t unit : text) total += unit == u'\u200B' ? 0 : (unit == u'\u2026' ? 8 : 6);
    return total;
  };
  const std::u16string spaced = std::u16string(100, u'\u200B') + u"1234567";
  EXPECT_EQ(shown_field_text(spaced, false, 40, no_width_spaces),
            std::u16string(100, u'\u200B') + u"12345\u2026");
}

}  // namespace
}  // namespace abacus
