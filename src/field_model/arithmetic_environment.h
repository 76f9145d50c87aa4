#pragma once

namespace abacus {

// Puts the floating-point unit into the state the arithmetic relies on:
// round to nearest with every exception masked, so that an overflow or a
// division by zero gives an infinity or a NaN and never traps, and on x86
// the x87 unit at a 64-bit significand. Every thread that computes calls it
// before its first operation: a library loaded at start-up may have changed
// the state, and on Windows a thread made by CreateThread starts with the
// x87 unit at a 53-bit significand.
void reset_arithmetic_environment();

// Whether the unit is in that state, as far as the arithmetic depends on it.
bool arithmetic_environment_is_ready();

}  // namespace abacus
