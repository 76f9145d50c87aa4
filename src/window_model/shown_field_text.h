#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace abacus {

// What a field draws of its text. With the focus it is the whole text, which
// the edit box scrolls as the caret moves. Without the focus, a text wider
// than the room inside the field is cut after as many whole characters as
// leave room for an ellipsis, which ends it: a cut figure never reads as a
// shorter one. Where not even the ellipsis fits, it is the ellipsis alone.
// `width_of` measures a text in the field's font, in the unit of `room`.
//   with every digit 6 wide and "…" 8 wide, room 40:
//   shown_field_text(u"3999996", false, 40, width) == u"39999…"
//   shown_field_text(u"3999996", true, 40, width) == u"3999996"
//   shown_field_text(u"399999", false, 40, width) == u"399999"
std::u16string shown_field_text(std::u16string_view text, bool focused, int room,
                                const std::function<int(std::u16string_view)>& width_of);

// The ellipsis that ends a cut text: one character, U+2026.
inline constexpr std::u16string_view kCutTextEnd = u"\u2026";

}  // namespace abacus
