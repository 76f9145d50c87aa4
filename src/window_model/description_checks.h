#pragma once

#include <span>

#include "window_model/window_description.h"

namespace abacus {

// Throws std::runtime_error, naming the first fault, unless the description
// can be built into the window: it starts with the window and holds no
// second one; every name is unique; every parent group is a group box
// described before the control; each group box draws its own row of
// group_rows(); every field row is named as its field, and every catalogue
// field has its field row. A front end checks before it builds anything, so
// a damaged description ends in the error box.
void check_window_description(std::span<const ControlDescription> description);

}  // namespace abacus
