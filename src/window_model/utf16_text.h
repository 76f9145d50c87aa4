#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace abacus {

// The store keeps UTF-8; the edit rules count UTF-16 code units, as an edit
// box's selection does. A front end converts at the edge of its binding.
// Malformed input never throws: each bad sequence or unpaired surrogate
// becomes U+FFFD.
std::u16string utf16_of(std::string_view utf8);
std::string utf8_of(std::u16string_view text);

// Text from another program (the clipboard) as UTF-8, or no value when it
// holds an unpaired surrogate: a price list read with a U+FFFD in place of
// a lost half would fill the fields from text the player never wrote.
std::optional<std::string> strict_utf8_of(std::u16string_view text);

}  // namespace abacus
