#pragma once

#include <string>
#include <string_view>

namespace abacus {

// What a field lets the player type, and how it tidies its text when it
// loses the focus.
enum class InputKind { read_only, integer, single_precision, double_precision };

// Whether a typed character reaches a field of this kind. Control characters
// (below 32: Backspace, Ctrl+C/X/V/Z) always pass; integer fields take "-"
// and digits, single and double precision fields also ".". The filter looks at
// neither position nor count, so "1-2.3." can be typed.
bool accepts_character(InputKind kind, char32_t character);

// The text a field holds after it loses the focus: the number at the start of
// the text, written the field's way; "0" becomes the empty text.
//   double_precision: the number as to_number_unfolded reads it (full-width digits end
//     it), written by to_text: "05" -> "5", "3.10" -> "3.1", "abc" -> "",
//     "１２" -> "", "1e3" -> "1000", "-0" -> "", "1e999" -> "1.#INF"
//   integer: white space, a sign and decimal digits read as a 64-bit whole
//     number (held at the 64-bit limit beyond it), clamped to 32 bits:
//     "007" -> "7", "12.5" -> "12", " +5" -> "5", "99999999999" -> "2147483647"
//   single_precision: the number rounded to a float, then written by to_short_text:
//     "123456.5" -> "123457", "1234567" -> "1.23457e+006",
//     "0.1234565" -> "0.123457", "1e39" -> "1.#INF", "1e-50" -> ""
//   read_only: the text unchanged.
// Tidying a tidied text changes nothing, except an infinity: "1.#INF" reads
// back as 1.
std::string tidy(InputKind kind, std::string_view text);

// Whether the tidy reads the whole of `text` as its number, so that tidying
// drops nothing after it: white space, then a number of the kind and nothing
// more. An integer field reads no point and no exponent; a read-only field
// reads nothing.
//   double_precision, single_precision: "12", " -1.5", "1.", "1e3" -> true;
//     "1,000", "1.2.3", "12ab", "1e", "-", "", "１" -> false
//   integer: "007", "-5", "99999999999" (which the tidy clamps) -> true;
//     "12.5", "1e3" -> false
bool reads_whole(InputKind kind, std::string_view text);

}  // namespace abacus
