#include "window_model/shown_field_text.h"

#include "field_model/unicode_text.h"

namespace abacus {

namespace {

// Whether the text is wider than the room. A start of it already too wide
// settles it without measuring the rest, so that a paint costs no more for a
// pasted megabyte than for a short text. Drawn characters are a unit wide
// or more, so a start of room + 1 of them is too wide, save where
// characters of no width fill it; then the whole text is measured.
bool wider_than_room(std::u16string_view text, int room,
                     const std::function<int(std::u16string_view)>& width_of) {
  std::size_t start = room < 0 ? 0 : static_cast<std::size_t>(room) + 1;
  if (start < text.size()) {
    if (is_low_surrogate(text[start])) ++start;
    if (width_of(text.substr(0, start)) > room) return true;
  }
  return width_of(text) > room;
}

}  // namespace

std::u16string shown_field_text(std::u16string_view text, bool focused, int room,
                                const std::function<int(std::u16string_view)>& width_of) {
  if (focused || !wider_than_room(text, room, width_of)) return std::u16string(text);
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
