#pragma once

#include <emscripten/val.h>

#include "window_model/window_keys.h"

namespace abacus {

// A browser's keydown event in the window model's words. A key the engine
// could not name ("Unidentified": WebKitGTK's Shift+Tab, GTK's
// ISO_Left_Tab) is known by where it stands, its code.
KeyPress key_press(const emscripten::val& event);

}  // namespace abacus
