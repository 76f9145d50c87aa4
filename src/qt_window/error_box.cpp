#include "main_window/error_box.h"

#include <charconv>

namespace abacus {

std::string error_box_text(std::string_view message, int code) {
  std::string text = "运行时出错!\r\n\r\n";
  if (code != 0) {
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

std::unique_ptr<QMessageBox> make_error_box(const std::string& text) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("错误"),
                                           QString::fromStdString(text), QMessageBox::Ok);
  // The text is shown as it is, line breaks included, never read as markup.
  box->setTextFormat(Qt::PlainText);
  return box;
}

void show_error_box(const std::string& text) {
  make_error_box(text)->exec();
}

}  // namespace abacus
