#pragma once

#include <QMessageBox>

#include <memory>
#include <string>
#include <string_view>

namespace abacus {

// The text of the box through which a fatal error ends the program:
// "运行时出错!" and two line breaks; then, if code is not 0, "错误代码：",
// the code and two line breaks; then, if message is not empty, "错误信息：",
// the message and one line break. Line breaks are CR LF. For example
// ("载入启动窗口失败", 0) gives "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n".
std::string error_box_text(std::string_view message, int code);

// The box itself, not yet shown: no owner window, caption "错误", the
// critical icon and one OK button.
std::unique_ptr<QMessageBox> make_error_box(const std::string& text);

// Shows the box and returns when the player has dismissed it.
void show_error_box(const std::string& text);

}  // namespace abacus
