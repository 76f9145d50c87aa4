#pragma once

#include <string>
#include <string_view>

namespace abacus {

// The caption of the box through which a fatal error ends the program.
inline constexpr std::string_view kErrorBoxCaption = "错误";

// The message shown when the main window cannot be built.
inline constexpr std::string_view kWindowLoadFailure = "载入启动窗口失败";

// The text of the error box: "运行时出错!" and two line breaks; then, if code
// is not 0, "错误代码：", the code and two line breaks; then, if message is not
// empty, "错误信息：", the message and one line break. Line breaks are CR LF.
// For example (kWindowLoadFailure, 0) gives
// "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n". The box has no owner, the
// critical (error) icon and one OK button; the program then exits with -1.
std::string error_box_text(std::string_view message, int code);

}  // namespace abacus
