#pragma once

#include <windows.h>

namespace abacus {

// The description's pixels are pixels at 96 dots per inch; the window shows
// them at its monitor's DPI, so text and frames stay sharp at 150 % and 200 %.
// The per-monitor functions exist from Windows 10 on; before that the
// system's DPI stands for every monitor.
UINT dpi_of(HWND window);
int scaled(int pixels, UINT dpi);
int system_metric(int index, UINT dpi);
// The outer size that gives `client` a client area, for a window of that
// style at that DPI.
SIZE outer_size_for_client(SIZE client, DWORD style, DWORD extended_style, UINT dpi);

// The per-monitor functions, looked up in user32.dll at run time: the
// program runs on Windows 7, which lacks them. A null one means its
// fallback.
struct PerMonitorDpiFunctions {
  UINT(WINAPI* dpi_for_window)(HWND) = nullptr;
  int(WINAPI* system_metrics_for_dpi)(int, UINT) = nullptr;
  BOOL(WINAPI* adjust_window_rect_for_dpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
};

// Those that this Windows has.
PerMonitorDpiFunctions system_per_monitor_dpi_functions();
// Makes the functions above use `functions` from now on, and returns those
// they used before; the tests run the window as on Windows 7 with none.
PerMonitorDpiFunctions use_per_monitor_dpi_functions(const PerMonitorDpiFunctions& functions);

}  // namespace abacus
