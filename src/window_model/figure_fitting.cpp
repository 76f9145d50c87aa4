/*
 * Finds the font height at which a field's longest number fits its room.
 */
#include "window_model/figure_fitting.h"

#include <algorithm>

namespace abacus {

std::u16string longest_typed_number(const ControlDescription& row) {
  return std::u16string(static_cast<std::size_t>(std::max(row.max_length, 0)), u'9');
}

int fitted_figure_height(int window_height, int room, const std::function<int(int)>& width_at) {
  const int sign = window_height < 0 ? -1 : 1;
  const int smallest = window_height * kSmallestFigureFontFifths / 5;
  const int window_width = width_at(window_height);
  // A width of 0 or less would divide by zero below.
  if (window_width <= room || window_width <= 0) return window_height;
  // Window -11, room 33, width 36: tries -10, -9, -8, stopping at four fifths.
  for (int height = window_height * room / window_width; height * sign >= smallest * sign;
       height -= sign) {
    if (width_at(height) <= room) return height;
  }
  return window_height;
}

}  // namespace abacus
