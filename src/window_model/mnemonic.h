#pragma once

#include <string>
#include <string_view>

namespace abacus {

// A caption marks its mnemonic with "&" before the letter: "快速清零(&D)".

// The mnemonic's letter in upper case, which Alt presses with; 0 for a
// caption without one.
//   mnemonic_letter("快速清零(&D)") == 'D'
char mnemonic_letter(std::string_view caption);

// The caption as read aloud: the marker is no letter.
//   caption_without_marker("快速清零(&D)") == "快速清零(D)"
std::string caption_without_marker(std::string_view caption);

}  // namespace abacus
