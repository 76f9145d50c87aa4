#pragma once

#include <functional>
#include <string>

#include "window_model/window_description.h"

namespace abacus {

// The longest number a player can type into a field: its limit in digits,
// all nines; empty for a field without a limit.
//   longest_typed_number(a row with max_length 6) == u"999999"
std::u16string longest_typed_number(const ControlDescription& row);

// A field may shrink its font down to four fifths of the window's to show
// its longest typed number whole.
inline constexpr int kSmallestFigureFontFifths = 4;

// The font height in which a field shows its figures: the window's, unless
// the longest typed number is wider than `room` in it; then the largest
// smaller height at which it fits, down to four fifths of the window's.
// Where even that is too wide the field keeps the window's height and
// scrolls. Heights may be negative (a character height, as Win32 writes
// one); `width_at` measures the longest number at a height. Since digits
// grow with the height, the first height tried below the window's is the
// proportional one, so few are measured.
//   window_height -11, room 33, every digit 6 wide at -11 and 5 at -10:
//   fitted_figure_height(-11, 33, width_at) == -10
int fitted_figure_height(int window_height, int room, const std::function<int(int)>& width_at);

}  // namespace abacus
