/*
 * Orders the controls for creation: rows sort on the pair (layer, tab position), and since the
 * enum lists above before middle before beneath, labels come first and group boxes last.
 */
#include "window_model/stacking_order.h"

#include <tuple>

#include "field_model/range_algorithms.h"

namespace abacus {

StackingLayer stacking_layer(ControlType type) {
  switch (type) {
    case ControlType::label:
      return StackingLayer::above;
    case ControlType::group_box:
      return StackingLayer::beneath;
    default:
      return StackingLayer::middle;
  }
}

std::vector<std::size_t> stacking_order(std::span<const ControlDescription> description) {
  std::vector<std::size_t> order;
  // Starts at 1 so that row 0, the window, is never stacked among its own controls.
  for (std::size_t index = 1; index < description.size(); ++index) order.push_back(index);
  ranges::stable_sort(order, {}, [description](std::size_t index) {
    const ControlDescription& row = description[index];
    return std::make_tuple(stacking_layer(row.type), row.tab_position);
  });
  return order;
}

}  // namespace abacus
