#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "window_model/window_description.h"

namespace abacus {

// The indices into `description` of the rows that take the focus (tab
// position above 0), by tab position; rows that share a position keep the
// description's order. Tab walks this order from the first to the last and
// wraps; Shift+Tab walks it back. The first holds the caret at start.
std::vector<std::size_t> tab_order(std::span<const ControlDescription> description);

}  // namespace abacus
