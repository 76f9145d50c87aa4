#pragma once

#include <windows.h>

#include "window_model/window_description.h"

namespace abacus {

// A group box: the system's etched group frame, its whole rectangle first
// filled with the 3-D face colour, the caption centred on the top edge in the
// row's colour. It passes its children's notifications (WM_COMMAND,
// WM_DRAWITEM, WM_CTLCOLOR*) on to `owner`, so the main window sees the
// fields inside it like its own. Made hidden at `area`; null when the system
// refuses.
HWND create_group_box(const ControlDescription& row, HWND parent, HWND owner, int control_id,
                      const RECT& area);

}  // namespace abacus
