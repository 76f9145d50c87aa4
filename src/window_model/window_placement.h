#pragma once

#include "window_model/window_description.h"

namespace abacus {

// The outer top-left corner that centres the window's outer size
// (kWindowOuterSize) on a screen of size `screen`, relative to the screen's
// own top-left corner; each coordinate truncated toward zero, negative when
// the screen is smaller than the window. 1920 x 1080 gives (551, 230).
PixelPoint centred_window_position(PixelSize screen);

}  // namespace abacus
