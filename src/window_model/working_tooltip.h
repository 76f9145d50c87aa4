#pragma once

namespace abacus {

// How long a field's working stays up while the pointer rests on the field:
// long enough to read a three-line profit working (the toolkits' usual five
// to ten seconds are not). Both toolkits take milliseconds; Win32 takes at
// most 32767.
inline constexpr int kWorkingShownMilliseconds = 30'000;

}  // namespace abacus
