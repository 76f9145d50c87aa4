#include "window_model/shown_field_text.h"

#include "window_model/utf16_characters.h"

namespace abacus {

std::u16string shown_field_text(std::u16string_view text, bool focused, int room,
                                const std::function<int(std::u16string_view)>& width_of) {
  if (focused || width_of(text) <= room) return std::u16string(text);
  // The ends of whole characters, so that no surrogate pair is split.
  std::u16string shown;
  std::u16string candidate;
  for (std::size_t index = 0; index < text.size();) {
    index += character_units(text, index);
    candidate.assign(text.substr(0, index));
    candidate += kCutTextEnd;
    if (width_of(candidate) > room) break;
    shown = candidate;
  }
  return shown.empty() ? std::u16string(kCutTextEnd) : shown;
}

}  // namespace abacus
