#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "window_model/window_description.h"

namespace abacus {

// The indices into `description` of the rows that take the focus (tab
// position above 0), by tab position; rows that share a position keep the
// description's order. Tab walks this order from the first to the last and
// wraps; Shift+Tab walks it back. The first holds the caret at start.
std::vector<std::size_t> tab_order(std::span<const ControlDescription> description);

enum class TabDirection { forward, backward };

// Where Tab (forward) or Shift+Tab (backward) moves the focus: the position
// in a tab order of `count` controls after `focused` (none when no control of
// the order has the focus, so that Tab starts at the first and Shift+Tab at
// the last), skipping the ones that cannot take the focus now (hidden or
// disabled) and wrapping at both ends. None when no control can take it.
std::optional<std::size_t> next_in_tab_order(
    std::size_t count, std::optional<std::size_t> focused, TabDirection direction,
    const std::function<bool(std::size_t position)>& can_take_focus);

}  // namespace abacus
