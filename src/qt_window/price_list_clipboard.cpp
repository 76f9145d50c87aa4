/*
 * Moves the window's price list between the fields and the system clipboard. Copying writes
 * price_list_text with LF line ends as plain text. Pasting reads the clipboard through
 * clipboard_price_list, hands the result to paste_price_list, and shows the resulting note at the
 * field.
 */
#include "qt_window/price_list_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "field_model/unicode_text.h"
#include "qt_window/price_list_note.h"
#include "window_model/price_list.h"

namespace abacus {

namespace {

// The clipboard's own bytes, where it says they are UTF-8: Qt's reading as
// text would turn broken bytes into U+FFFD.
constexpr char kUtf8Text[] = "text/plain;charset=utf-8";

}  // namespace

void copy_price_list(const FieldStore& fields) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(price_list_text(fields, "\n")));
}

std::optional<std::string> clipboard_price_list() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr) return std::nullopt;
  // The raw bytes of the UTF-8 format are taken as they stand. Only without that format does the
  // text go through the strict UTF-16 to UTF-8 conversion.
  if (data->hasFormat(kUtf8Text)) return data->data(kUtf8Text).toStdString();
  if (!data->hasText()) return std::nullopt;
  const QString text = data->text();
  return strict_utf8_of(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                            static_cast<std::size_t>(text.size())));
}

void paste_price_list_from_clipboard(FieldStore& fields, QWidget& field) {
  const std::optional<std::string> clipboard = clipboard_price_list();
  // A clipboard without usable text still arrives here as no value, so every paste shows a note.
  const PriceListPaste paste = paste_price_list(fields, clipboard);
  show_price_list_note(field, QString::fromStdString(paste_note(paste)));
}

}  // namespace abacus
