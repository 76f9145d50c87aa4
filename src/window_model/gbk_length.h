#pragma once

#include <cstddef>
#include <string_view>

namespace abacus {

// The fields' length limits count bytes of the GBK code page, as the player's
// system stores the text: one per ASCII character, two per other character
// (a surrogate pair is one character). Texts are UTF-16, as both toolkits'
// edit boxes hold them (QString::utf16(), or a Win32 WCHAR buffer); an
// unpaired surrogate counts as one character.
//   gbk_length(u"12.5") == 4, gbk_length(u"魔法") == 4, gbk_length(u"a魔") == 3
int gbk_length(std::u16string_view text);

// The longest start of `text` that takes at most `bytes` bytes of GBK; a
// character is never split. Empty when `bytes` is 0 or less.
//   gbk_prefix(u"1234", 2) == u"12", gbk_prefix(u"1魔", 2) == u"1"
std::u16string_view gbk_prefix(std::u16string_view text, int bytes);

// The same for a UTF-8 text; a byte that starts no well-formed character
// counts as a character of its own.
//   gbk_prefix("1魔", 2) == "1", gbk_prefix("魔法", 3) == "魔"
std::string_view gbk_prefix(std::string_view utf8_text, int bytes);

}  // namespace abacus
