/*
 * Checks the runtime error box's text and caption. The text is a fixed heading and a blank line,
 * then the code with a blank line after it when the code is non-zero, then the message with one CR
 * LF when it is non-empty, the code always before the message.
 */
#include "window_model/error_box_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace abacus {
namespace {

struct ErrorTextCase {
  const char* name;
  std::string_view message;
  int code;
  std::string_view expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ErrorTextCase& value, std::ostream* out) {
  *out << value.name;
}

class ErrorBoxText : public ::testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorBoxText, LeavesOutAnEmptyMessageAndAZeroCode) {
  EXPECT_EQ(error_box_text(GetParam().message, GetParam().code), GetParam().expected);
}

// Case names double as test names. A negative code and the largest int show that the code is
// printed whole with its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorBoxText,
    ::testing::Values(
        ErrorTextCase{"WindowLoadFailure", kWindowLoadFailure, 0,
                      "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"},
        ErrorTextCase{"NeitherMessageNorCode", "", 0, "运行时出错!\r\n\r\n"},
        ErrorTextCase{"NegativeCodeOnly", "", -5, "运行时出错!\r\n\r\n错误代码：-5\r\n\r\n"},
        ErrorTextCase{"CodeBeforeMessage", "x", 2147483647,
                      "运行时出错!\r\n\r\n错误代码：2147483647\r\n\r\n错误信息：x\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ErrorBox, CaptionIsError) {
  EXPECT_EQ(kErrorBoxCaption, "错误");
}

}  // namespace
}  // namespace abacus
