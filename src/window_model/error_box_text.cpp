/*
 * Builds the error box's text, adding the code and message sections only when each is given.
 */
#include "window_model/error_box_text.h"

#include <charconv>

namespace abacus {

std::string error_box_text(std::string_view message, int code) {
  std::string text = "运行时出错!\r\n\r\n";
  if (code != 0) {
    // Room for any 32-bit int with its sign.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, code).ptr;
    text += "错误代码：";
    text.append(digits, end);
    text += "\r\n\r\n";
  }
  if (!message.empty()) {
    text += "错误信息：";
    text += message;
    text += "\r\n";
  }
  return text;
}

}  // namespace abacus
