#pragma once

#include <string>
#include <string_view>

namespace abacus {

// The store's texts are UTF-8 and cross into the page as UTF-8; the edit
// rules count UTF-16 code units, as an <input>'s selection does. Texts are
// converted here, at the edge of the binding. Malformed input never throws:
// each bad sequence or unpaired surrogate becomes U+FFFD.
std::u16string utf16_of(std::string_view utf8);
std::string utf8_of(std::u16string_view text);

}  // namespace abacus
