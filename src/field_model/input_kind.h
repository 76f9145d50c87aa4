#pragma once

#include <string>
#include <string_view>

namespace abacus {

// What a field lets the player type, and how it tidies its text when it
// loses the focus.
enum class InputKind { read_only, integer, floating, double_precision };

// Whether a typed character reaches a field of this kind. Control characters
// (below 32: Backspace, Ctrl+C/X/V/Z) always pass; integer fields take "-"
// and digits, floating and double fields also ".". The filter looks at
// neither position nor count, so "1-2.3." can be typed.
bool accepts_character(InputKind kind, char32_t character);

// The text a field holds after it loses the focus: the number at the start of
// the text, written the field's way; "0" becomes the empty text.
//   double: "05" -> "5", "3.10" -> "3.1", "abc" -> "", "1e3" -> "1000"
//   integer: "007" -> "7", "12.5" -> "12", "99999999999" -> "2147483647"
//   floating: "1234567" -> "1.23457e+006", "0.1234565" -> "0.123457"
//   read_only: the text unchanged.
std::string tidy(InputKind kind, std::string_view text);

}  // namespace abacus
