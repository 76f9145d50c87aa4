#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "window_model/window_description.h"

namespace abacus {

// Where a control lies among the controls beside it: a label above the field
// it touches, a group box beneath everything drawn in it.
enum class StackingLayer { above, middle, beneath };

StackingLayer stacking_layer(ControlType type);

// The controls' row indices from the top of the stack down, the window's own
// row left out: by layer, then by tab position, rows alike keeping the
// description's order. For a toolkit that stacks each new control beneath
// those made before it.
std::vector<std::size_t> stacking_order(std::span<const ControlDescription> description);

}  // namespace abacus
