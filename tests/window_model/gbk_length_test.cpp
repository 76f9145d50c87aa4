#include "window_model/gbk_length.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "field_model/unicode_text.h"

namespace abacus {
namespace {

struct PrefixCase {
  const char* name;
  std::u16string_view text;
  int bytes;
  std::u16string_view prefix;
};

// The examples of the header, and the edges: nothing fits, a Chinese
// character that would need one byte more, a character outside the BMP.
constexpr PrefixCase kPrefixCases[] = {
    {"ascii_cut", u"1234", 2, u"12"},
    {"ascii_fits_whole", u"1234", 4, u"1234"},
    {"chinese_is_never_split", u"1魔", 2, u"1"},
    {"chinese_fits", u"1魔", 3, u"1魔"},
    {"no_room", u"1", 0, u""},
    {"negative_room", u"1", -3, u""},
    {"surrogate_pair_is_one_character",
     u"\U00020000"
     u"1",
     2, u"\U00020000"},
    {"surrogate_pair_is_never_split", u"1\U00020000", 2, u"1"},
};

// Test-only: the rows hold no unpaired surrogate.
std::string utf16_to_utf8(std::u16string_view text) {
  std::string utf8;
  for (std::size_t index = 0; index < text.size();) {
    char32_t character = text[index++];
    if (character >= 0xD800 && character <= 0xDBFF) {
      character = 0x10000 + ((character - 0xD800) << 10) + (text[index++] - 0xDC00);
    }
    abacus::append_utf8(utf8, character);
  }
  return utf8;
}

TEST(GbkLength, CountsOneByteForAsciiAndTwoForAnyOtherCharacter) {
  EXPECT_EQ(gbk_length(u"12.5"), 4);
  EXPECT_EQ(gbk_length(u"魔法"), 4);
  EXPECT_EQ(gbk_length(u"a魔"), 3);
  EXPECT_EQ(gbk_length(u""), 0);
  EXPECT_EQ(gbk_length(u"\U00020000"), 2);
  // An unpaired surrogate is a character of its own.
  EXPECT_EQ(gbk_length(std::u16string_view(u"\xD800"
                                           u"1",
                                           2)),
            3);
}

TEST(GbkLength, PrefixIsTheLongestStartThatFits) {
  for (const PrefixCase& row : kPrefixCases) {
    EXPECT_EQ(gbk_prefix(row.text, row.bytes), row.prefix) << row.name;
  }
}

TEST(GbkLength, AUtf8PrefixCutsLikeTheUtf16One) {
  for (const PrefixCase& row : kPrefixCases) {
    const std::string utf8 = utf16_to_utf8(row.text);
    EXPECT_EQ(gbk_prefix(std::string_view(utf8), row.bytes), utf16_to_utf8(row.prefix)) << row.name;
  }
  // A broken byte is a character of two bytes.
  EXPECT_EQ(gbk_prefix(std::string_view("1\xff"
                                        "2"),
                       3),
            "1\xff");
  EXPECT_EQ(gbk_prefix(std::string_view("1\xff"
                                        "2"),
                       2),
            "1");
}

}  // namespace
}  // namespace abacus
