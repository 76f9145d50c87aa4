/*
 * Reads the process's memory figures for the long-session tests. On Windows they are the working
 * set and its peak from the process counters, plus the busy blocks summed over every process heap.
 * Elsewhere they are VmRSS and VmHWM from /proc/self/status plus, under glibc, the heap in use
 * from mallinfo2. print_memory turns the three into one line in MiB, naming the set by the
 * platform.
 */
#include "window_model/session/process_memory.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <vector>
#else
#include <malloc.h>

#include <fstream>
#include <string>
#endif

namespace abacus::session {

#ifdef _WIN32

namespace {

// The blocks in use in every heap of the process: the C library's and the
// system's, where the edit controls keep their texts.
std::uint64_t heap_blocks_in_use() {
  // Called with no room, GetProcessHeaps returns how many heaps there are; the second call fills
  // the vector and returns the count, which the resize keeps.
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
  heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
  std::uint64_t in_use = 0;
  for (HANDLE heap : heaps) {
    // Locking holds other threads off the heap during the walk; a heap that cannot be locked adds
    // nothing to the sum.
    if (!HeapLock(heap)) continue;
    PROCESS_HEAP_ENTRY entry{};
    // HeapWalk needs the zeroed entry to start at the heap's beginning, and each call moves the
    // entry on to the next block.
    while (HeapWalk(heap, &entry)) {
      if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) in_use += entry.cbData;
    }
    HeapUnlock(heap);
  }
  return in_use;
}

}  // namespace

constexpr const char* kSetName = "working set";

ProcessMemory process_memory() {
  PROCESS_MEMORY_COUNTERS counters{};
  // If the counters cannot be read, every figure stays 0.
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) return {};
  return {counters.WorkingSetSize, counters.PeakWorkingSetSize, heap_blocks_in_use()};
}

#else

constexpr const char* kSetName = "resident";

ProcessMemory process_memory() {
  // /proc/self/status gives both in kB ("VmRSS:  1234 kB").
  ProcessMemory memory;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The number follows the colon: stoull skips the spaces before it and stops at " kB", so
    // "VmRSS:  1234 kB" gives 1,263,616 bytes.
    const auto kilobytes = [&line] { return std::stoull(line.substr(line.find(':') + 1)) * 1024; };
    if (line.starts_with("VmRSS:")) memory.current = kilobytes();
    if (line.starts_with("VmHWM:")) memory.peak = kilobytes();
  }
#ifdef __GLIBC__
  const struct mallinfo2 heap = mallinfo2();
  // uordblks counts the bytes allocated in the arenas and hblkhd those in separately mapped
  // blocks, so the sum leaves out freed memory that the allocator still holds.
  memory.heap_in_use = heap.uordblks + heap.hblkhd;
#endif
  return memory;
}

#endif

double mebibytes(std::uint64_t bytes) {
  // One MiB is 1 << 20 bytes, so 3,145,728 bytes print as 3.0.
  return static_cast<double>(bytes) / (1 << 20);
}

void print_memory(std::size_t steps, const ProcessMemory& memory) {
  std::printf("%zu steps: %s %.1f MiB, peak %.1f MiB, heap in use %.1f MiB\n", steps, kSetName,
              mebibytes(memory.current), mebibytes(memory.peak), mebibytes(memory.heap_in_use));
  // The flush puts each line out at once, even while a long session is still running.
  std::fflush(stdout);
}

}  // namespace abacus::session
