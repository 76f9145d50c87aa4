#include "field_model/unicode_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace abacus {
namespace {

// Each front end crosses its toolkit's UTF-16 through these two; a text from
// the clipboard may be broken, and must come through as U+FFFD, never lost
// whole or thrown on.
struct Conversion {
  std::string_view name;
  std::string utf8;
  std::u16string utf16;
};

TEST(Utf16Text, WellFormedTextsGoBothWays) {
  const Conversion conversions[] = {
      {"ascii", "12.5", u"12.5"},
      {"chinese", "魔法珍珠", u"魔法珍珠"},
      {"beyond_the_basic_plane", "a\xF0\x9F\x98\x80z", u"a\U0001F600z"},
      {"empty", "", u""},
  };
  for (const Conversion& conversion : conversions) {
    EXPECT_EQ(utf16_of(conversion.utf8), conversion.utf16) << conversion.name;
    EXPECT_EQ(utf8_of(conversion.utf16), conversion.utf8) << conversion.name;
  }
}

TEST(Utf16Text, EachBrokenUtf8SequenceBecomesOneReplacement) {
  EXPECT_EQ(utf16_of("5\xFF"
                     "6"),
            u"5\uFFFD6");
  EXPECT_EQ(utf16_of("\xE9\xAD"), u"\uFFFD\uFFFD");            // a cut three-byte character
  EXPECT_EQ(utf16_of("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // a surrogate in UTF-8
}

TEST(Utf16Text, AnUnpairedSurrogateBecomesAReplacement) {
  EXPECT_EQ(utf8_of(std::u16string{u'7', char16_t{0xD83D}, u'8'}),
            "7\xEF\xBF\xBD"
            "8");
  EXPECT_EQ(utf8_of(std::u16string{char16_t{0xDE00}}), "\xEF\xBF\xBD");
}

// The clipboard's reading in every window: a price list with half a pair is
// refused whole, while a whole pair anywhere is kept.
TEST(Utf16Text, StrictReadingRefusesOnlyAnUnpairedSurrogate) {
  const struct {
    std::string_view name;
    std::u16string text;
    std::optional<std::string> expected;
  } readings[] = {
      {"well_formed", u"魔法珍珠\t5", "魔法珍珠\t5"},
      {"a_whole_pair", u"a\U0001F600z", "a\xF0\x9F\x98\x80z"},
      {"empty", u"", ""},
      {"a_lone_high_half", std::u16string{u'7', char16_t{0xD83D}, u'8'}, std::nullopt},
      {"a_lone_low_half_at_the_end", std::u16string{u'7', char16_t{0xDE00}}, std::nullopt},
      {"halves_in_the_wrong_order", std::u16string{char16_t{0xDE00}, char16_t{0xD83D}},
       std::nullopt},
  };
  for (const auto& reading : readings) {
    EXPECT_EQ(strict_utf8_of(reading.text), reading.expected) << reading.name;
  }
}

}  // namespace
}  // namespace abacus
