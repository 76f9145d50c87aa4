/*
 * Centres the window's outer size on a screen by halving the space left over on each axis.
 */
#include "window_model/window_placement.h"

namespace abacus {

PixelPoint centred_window_position(PixelSize screen) {
  return {(screen.width - kWindowOuterSize.width) / 2,
          (screen.height - kWindowOuterSize.height) / 2};
}

}  // namespace abacus
