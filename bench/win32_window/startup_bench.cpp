// Start-up and memory of recipe-abacus.exe against a bare window of the same
// 188 controls, measured in one run, and the .exe's size. Each program is
// started several times, in turns; a start counts from CreateProcess to the
// moment the program first waits for input with its window painted
// (WaitForInputIdle), and its working set is read then. Prints the medians
// and the ratios.
//     win32_startup_bench PROGRAM BARE_WINDOW [ROUNDS]
#include <windows.h>

// psapi.h builds on windows.h.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One measured start: seconds from CreateProcess to input idle, and the working set read at that
// moment.
struct Start {
  double seconds;
  double working_set_kib;
};

struct Search {
  DWORD process;
  HWND window;
};

// EnumWindows callback: returning FALSE stops the enumeration at the first visible top-level
// window that belongs to the searched process.
BOOL CALLBACK find_process_window(HWND window, LPARAM search_address) {
  auto& search = *reinterpret_cast<Search*>(search_address);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == search.process && IsWindowVisible(window)) {
    search.window = window;
    return FALSE;
  }
  return TRUE;
}

// Only differences of these values are used, so the counter's origin does not matter.
double now_seconds() {
  LARGE_INTEGER frequency;
  LARGE_INTEGER counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

bool start_once(const std::wstring& program, Start& start) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // The path is quoted so that a path with spaces stays one argument; CreateProcessW may write
  // into its command-line buffer, which is why a writable std::wstring is passed.
  std::wstring command = L"\"" + program + L"\"";
  const double begun = now_seconds();
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  // WaitForInputIdle returns 0 once the program waits for input, and otherwise WAIT_TIMEOUT after
  // 60 s or WAIT_FAILED; the time is recorded either way, but the start then counts as failed.
  const bool idle = WaitForInputIdle(process.hProcess, 60000) == 0;
  start.seconds = now_seconds() - begun;
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
  start.working_set_kib = static_cast<double>(memory.WorkingSetSize) / 1024.0;

  Search search{process.dwProcessId, nullptr};
  // Up to 100 searches, 50 ms apart, give the window about five seconds to appear before the close
  // is given up.
  for (int tries = 0; search.window == nullptr && tries < 100; ++tries) {
    EnumWindows(find_process_window, reinterpret_cast<LPARAM>(&search));
    if (search.window == nullptr) Sleep(50);
  }
  if (search.window != nullptr) PostMessageW(search.window, WM_CLOSE, 0, 0);
  // If the process has not exited after 30 s it is terminated, so the next start never overlaps a
  // still-running one.
  if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // A start succeeds only if input idle was reached and a visible window was found to close.
  return idle && search.window != nullptr;
}

// Sorts a copy and takes the middle value, or the mean of the two middle values: {3, 1, 2} gives
// 2, and {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The first call measures the length including the terminating null, and the resize drops that
// null: "ab" gives length 3, resized to 2.
std::wstring widen(const char* text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
  wide.resize(static_cast<std::size_t>(length - 1));
  return wide;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: win32_startup_bench PROGRAM BARE_WINDOW [ROUNDS]\n");
    return 2;
  }
  const std::wstring programs[] = {widen(argv[1]), widen(argv[2])};
  // atoi gives 0 for a non-number, which max raises to 1, so every median has at least one value;
  // without a third argument there are 7 rounds.
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;

  std::vector<double> seconds[2];
  std::vector<double> memory[2];
  // One start of each first, not counted: wine loads its DLLs once.
  for (int round = -1; round < rounds; ++round) {
    // The two programs alternate within each round, so a drift in the machine's load affects both
    // alike.
    for (int which = 0; which < 2; ++which) {
      Start start{};
      if (!start_once(programs[which], start)) {
        std::fprintf(stderr, "could not start %s\n", argv[1 + which]);
        return 1;
      }
      if (round < 0) continue;
      seconds[which].push_back(start.seconds);
      memory[which].push_back(start.working_set_kib);
    }
  }

  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  // The file size is the program's (argv[1]), assembled from its high and low 32-bit halves.
  GetFileAttributesExW(programs[0].c_str(), GetFileExInfoStandard, &attributes);
  const double size_mib =
      static_cast<double>((static_cast<unsigned long long>(attributes.nFileSizeHigh) << 32) |
                          attributes.nFileSizeLow) /
      (1024.0 * 1024.0);

  const double ours = median(seconds[0]);
  const double bare = median(seconds[1]);
  const double ours_memory = median(memory[0]);
  const double bare_memory = median(memory[1]);
  std::printf("rounds: %d of each, medians\n", rounds);
  std::printf("start-up to the first painted frame: recipe-abacus %.3f s, bare window %.3f s\n",
              ours, bare);
  std::printf("working set at that moment: recipe-abacus %.0f KiB, bare window %.0f KiB\n",
              ours_memory, bare_memory);
  // Each ratio divides this program's median by the bare window's; a value of 1 means no cost over
  // the bare window.
  std::printf("ratio start-up recipe-abacus / bare window: %.3f (aim <= 1.1)\n", ours / bare);
  std::printf("ratio working set recipe-abacus / bare window: %.3f (aim <= 1.05)\n",
              ours_memory / bare_memory);
  std::printf("size of recipe-abacus.exe, stripped: %.2f MiB (aim <= 1.5)\n", size_mib);
  return 0;
}
