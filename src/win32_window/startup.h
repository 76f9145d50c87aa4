#pragma once

#include <span>

#include "window_model/window_description.h"

namespace abacus {

// The whole program inside the process: resets the arithmetic, builds the
// window from `description` and shows it centred, with the caret in the
// first field; runs the message loop until the window is closed. Returns the
// exit code: 0 after the window closed, -1 after a fatal error (the error
// box has been shown and dismissed).
int run_program(std::span<const ControlDescription> description = window_description());

}  // namespace abacus
