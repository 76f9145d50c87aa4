#pragma once

#include <string_view>

namespace abacus {

// Shows the box through which a fatal error ends the program: no owner
// window, the caption "错误", the error icon, one OK button and `text` (see
// error_box_text). Returns when the player has dismissed it.
void show_error_box(std::string_view text);

}  // namespace abacus
