#pragma once

#include <cstddef>
#include <cstdint>

namespace abacus::session {

// The process's memory now and at its peak, in bytes: the resident set on
// Linux, the working set on Windows. The heap in use leaves out what the
// allocator keeps for reuse, which the resident set counts: after large
// blocks are freed it tells what is still held. It is 0 where the C library
// does not tell it.
struct ProcessMemory {
  std::uint64_t current = 0;
  std::uint64_t peak = 0;
  std::uint64_t heap_in_use = 0;
};

ProcessMemory process_memory();

double mebibytes(std::uint64_t bytes);

// One line: the figures after `steps` steps of a session.
void print_memory(std::size_t steps, const ProcessMemory& memory);

}  // namespace abacus::session
