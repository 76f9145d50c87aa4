#pragma once

#include <functional>
#include <span>

#include "window_model/window_description.h"

namespace abacus {

// A control's place in its parent: left and top edges, right and bottom past
// the last pixel.
struct PixelEdges {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// How far the controls that lie directly in the window reach: the room its
// client area needs. `place` says where a row lands in the toolkit's pixels
// (scaled, say, or grown to a line of its font); the one-argument form takes
// the described places.
PixelSize client_extent(std::span<const ControlDescription> description,
                        const std::function<PixelEdges(const ControlDescription&)>& place);
PixelSize client_extent(std::span<const ControlDescription> description);

}  // namespace abacus
