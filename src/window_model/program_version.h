#pragma once

#include <string_view>

namespace abacus {

// The program's version from the build (the CMake project's version),
// "1.0.1.0": four numbers joined by dots.
std::string_view program_version();

}  // namespace abacus
