#pragma once

#include <cstdint>

namespace abacus::session {

// The process's memory now and at its peak, in bytes: the resident set on
// Linux, the working set on Windows. The heap in use (glibc only, else 0)
// leaves out what the allocator keeps for reuse, which the resident set
// counts: after large blocks are freed it tells what is still held.
struct ProcessMemory {
  std::uint64_t current = 0;
  std::uint64_t peak = 0;
  std::uint64_t heap_in_use = 0;
};

ProcessMemory process_memory();

}  // namespace abacus::session
