#include "session/process_memory.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <malloc.h>

#include <fstream>
#include <string>
#endif

namespace abacus::session {

#ifdef _WIN32

ProcessMemory process_memory() {
  PROCESS_MEMORY_COUNTERS counters{};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) return {};
  return {counters.WorkingSetSize, counters.PeakWorkingSetSize};
}

#else

ProcessMemory process_memory() {
  // /proc/self/status gives both in kB ("VmRSS:  1234 kB").
  ProcessMemory memory;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    const auto kilobytes = [&line] { return std::stoull(line.substr(line.find(':') + 1)) * 1024; };
    if (line.starts_with("VmRSS:")) memory.current = kilobytes();
    if (line.starts_with("VmHWM:")) memory.peak = kilobytes();
  }
#ifdef __GLIBC__
  const struct mallinfo2 heap = mallinfo2();
  memory.heap_in_use = heap.uordblks + heap.hblkhd;
#endif
  return memory;
}

#endif

}  // namespace abacus::session
