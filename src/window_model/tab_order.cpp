#include "window_model/tab_order.h"

#include "field_model/range_algorithms.h"

namespace abacus {

std::vector<std::size_t> tab_order(std::span<const ControlDescription> description) {
  std::vector<std::size_t> order;
  for (std::size_t index = 0; index < description.size(); ++index) {
    if (description[index].tab_position > 0) order.push_back(index);
  }
  ranges::stable_sort(order, {},
                      [description](std::size_t index) { return description[index].tab_position; });
  return order;
}

std::optional<std::size_t> next_in_tab_order(
    std::size_t count, std::optional<std::size_t> focused, TabDirection direction,
    const std::function<bool(std::size_t position)>& can_take_focus) {
  if (count == 0) return std::nullopt;
  // Stepping back by count - 1 is stepping back by one, modulo count, and
  // keeps the arithmetic unsigned. With nothing focused the walk starts
  // just outside the order: before the first, or after the last.
  const std::size_t step = direction == TabDirection::forward ? 1 : count - 1;
  std::size_t position =
      focused && *focused < count ? *focused : (direction == TabDirection::forward ? count - 1 : 0);
  for (std::size_t tried = 0; tried < count; ++tried) {
    position = (position + step) % count;
    if (can_take_focus(position)) return position;
  }
  return std::nullopt;
}

}  // namespace abacus
