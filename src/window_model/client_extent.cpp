/*
 * Sizes the client area as the furthest right and bottom edges of the controls placed directly in
 * the window. The one-argument form measures each row by its described rectangle.
 */
#include "window_model/client_extent.h"

#include <algorithm>

namespace abacus {

PixelSize client_extent(std::span<const ControlDescription> description,
                        const std::function<PixelEdges(const ControlDescription&)>& place) {
  PixelSize extent;
  if (description.empty()) return extent;
  // Row zero is the window itself, and rows inside a group box are placed within that box, so both
  // are skipped. An empty description returns the default extent untouched.
  for (const ControlDescription& row : description.subspan(1)) {
    if (row.parent_group) continue;
    const PixelEdges area = place(row);
    extent.width = std::max(extent.width, area.right);
    extent.height = std::max(extent.height, area.bottom);
  }
  return extent;
}

PixelSize client_extent(std::span<const ControlDescription> description) {
  return client_extent(description, [](const ControlDescription& row) {
    return PixelEdges{row.left, row.top, row.left + row.width, row.top + row.height};
  });
}

}  // namespace abacus
