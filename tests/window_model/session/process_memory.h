#pragma once

#include <cstdint>

namespace abacus::session {

// The process's memory now and at its peak, in bytes: the resident set on
// Linux, the working set on Windows.
struct ProcessMemory {
  std::uint64_t current = 0;
  std::uint64_t peak = 0;
};

ProcessMemory process_memory();

}  // namespace abacus::session
