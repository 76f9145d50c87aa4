#pragma once

#include "window_model/window_description.h"

namespace abacus {

// Every field is black on white, read-only ones too, whatever the system's
// colours for a read-only box.
inline constexpr Colour kFieldBackground{255, 255, 255};

}  // namespace abacus
