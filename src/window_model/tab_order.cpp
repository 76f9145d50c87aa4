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

}  // namespace abacus
