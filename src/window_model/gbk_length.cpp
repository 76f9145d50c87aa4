#include "main_window/gbk_length.h"

namespace abacus {

namespace {

// Code units of the character that starts at `index`: two for a surrogate
// pair, one otherwise.
qsizetype character_units(QStringView text, qsizetype index) {
  const bool pair =
      text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
  return pair ? 2 : 1;
}

int character_bytes(QChar first_unit) {
  return first_unit.unicode() < 0x80 ? 1 : 2;
}

}  // namespace

int gbk_length(QStringView text) {
  int bytes = 0;
  for (qsizetype index = 0; index < text.size(); index += character_units(text, index)) {
    bytes += character_bytes(text[index]);
  }
  return bytes;
}

QStringView gbk_prefix(QStringView text, int bytes) {
  int used = 0;
  qsizetype index = 0;
  while (index < text.size()) {
    used += character_bytes(text[index]);
    if (used > bytes) break;
    index += character_units(text, index);
  }
  return text.first(index);
}

}  // namespace abacus
