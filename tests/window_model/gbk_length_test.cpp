#include "main_window/gbk_length.h"

#include <gtest/gtest.h>

#include <QString>

namespace abacus {
namespace {

struct PrefixCase {
  const char* name;
  QString text;
  int bytes;
  QString prefix;
};

// The examples of the header, and the edges: nothing fits, a Chinese
// character that would need one byte more, a character outside the BMP.
const PrefixCase kPrefixCases[] = {
    {"ascii_cut", QStringLiteral("1234"), 2, QStringLiteral("12")},
    {"ascii_fits_whole", QStringLiteral("1234"), 4, QStringLiteral("1234")},
    {"chinese_is_never_split", QStringLiteral("1魔"), 2, QStringLiteral("1")},
    {"chinese_fits", QStringLiteral("1魔"), 3, QStringLiteral("1魔")},
    {"no_room", QStringLiteral("1"), 0, QStringLiteral("")},
    {"negative_room", QStringLiteral("1"), -3, QStringLiteral("")},
    {"surrogate_pair_is_one_character",
     QString::fromUcs4(U"\U00020000"
                       "1"),
     2, QString::fromUcs4(U"\U00020000")},
};

TEST(GbkLength, CountsOneByteForAsciiAndTwoForAnyOtherCharacter) {
  EXPECT_EQ(gbk_length(u"12.5"), 4);
  EXPECT_EQ(gbk_length(u"魔法"), 4);
  EXPECT_EQ(gbk_length(u"a魔"), 3);
  EXPECT_EQ(gbk_length(u""), 0);
  EXPECT_EQ(gbk_length(QString::fromUcs4(U"\U00020000")), 2);
}

TEST(GbkLength, PrefixIsTheLongestStartThatFits) {
  for (const PrefixCase& row : kPrefixCases) {
    EXPECT_EQ(gbk_prefix(row.text, row.bytes).toString(), row.prefix) << row.name;
  }
}

}  // namespace
}  // namespace abacus
