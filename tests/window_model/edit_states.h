#pragma once

#include "window_model/edit_rules.h"

#include <string>
#include <string_view>

namespace abacus {

// An edit box's state as the tests write it: the text and its selection.
inline EditState box(std::u16string_view text, int anchor, int cursor) {
  return {std::u16string(text), {anchor, cursor}};
}

inline EditState caret_at_end(std::u16string_view text) {
  const int end = static_cast<int>(text.size());
  return box(text, end, end);
}

}  // namespace abacus
