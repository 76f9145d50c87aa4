#pragma once

#include <windows.h>

#include "window_model/window_description.h"

namespace abacus {

// A group box: the system's etched group frame, its whole rectangle first
// filled with the 3-D face colour, the caption centred on the top edge in the
// row's colour. The controls drawn in it are its parent's children, above it.
// Made at `area`; null when the system refuses.
HWND create_group_box(const ControlDescription& row, HWND parent, int control_id, const RECT& area);

}  // namespace abacus
