#include "window_model/gbk_length.h"

#include <gtest/gtest.h>

#include <string_view>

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

}  // namespace
}  // namespace abacus
