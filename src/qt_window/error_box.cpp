#include "qt_window/error_box.h"

#include "window_model/error_box_text.h"

namespace abacus {

std::unique_ptr<QMessageBox> make_error_box(const std::string& text) {
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::Critical,
      QString::fromUtf8(kErrorBoxCaption.data(), static_cast<qsizetype>(kErrorBoxCaption.size())),
      QString::fromStdString(text), QMessageBox::Ok);
  // The text is shown as it is, line breaks included, never read as markup.
  box->setTextFormat(Qt::PlainText);
  return box;
}

void show_error_box(const std::string& text) {
  make_error_box(text)->exec();
}

}  // namespace abacus
