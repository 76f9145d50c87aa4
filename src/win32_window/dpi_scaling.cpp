/*
 * Shows the description's 96-DPI pixels at a window's DPI. The per-monitor functions are looked up
 * once, and the plain Win32 calls or the system-wide DPI stand in wherever one is null. Every
 * query reads one static set through functions_in_use, so swapping that set changes dpi_of,
 * system_metric and outer_size_for_client alike.
 */
#include "win32_window/dpi_scaling.h"

#include "win32_window/system_function.h"

namespace abacus {

namespace {

constexpr UINT kDefaultDpi = 96;

PerMonitorDpiFunctions& functions_in_use() {
  // Filled from this Windows on first use; a later swap overwrites it in place.
  static PerMonitorDpiFunctions functions = system_per_monitor_dpi_functions();
  return functions;
}

UINT system_dpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // A zero or negative answer falls back to 96.
  return dpi > 0 ? static_cast<UINT>(dpi) : kDefaultDpi;
}

}  // namespace

PerMonitorDpiFunctions system_per_monitor_dpi_functions() {
  PerMonitorDpiFunctions functions;
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return functions;
  look_up(user32, "GetDpiForWindow", functions.dpi_for_window);
  look_up(user32, "GetSystemMetricsForDpi", functions.system_metrics_for_dpi);
  look_up(user32, "AdjustWindowRectExForDpi", functions.adjust_window_rect_for_dpi);
  return functions;
}

PerMonitorDpiFunctions use_per_monitor_dpi_functions(const PerMonitorDpiFunctions& functions) {
  const PerMonitorDpiFunctions before = functions_in_use();
  functions_in_use() = functions;
  return before;
}

UINT dpi_of(HWND window) {
  if (const auto for_window = functions_in_use().dpi_for_window;
      for_window != nullptr && window != nullptr) {
    // A zero from GetDpiForWindow also falls back to the system's DPI.
    if (const UINT dpi = for_window(window); dpi > 0) return dpi;
  }
  return system_dpi();
}

int scaled(int pixels, UINT dpi) {
  // MulDiv rounds to the nearest pixel: 7 pixels at 120 DPI give 840 / 96 = 8.75, which becomes 9.
  return MulDiv(pixels, static_cast<int>(dpi), kDefaultDpi);
}

int system_metric(int index, UINT dpi) {
  if (const auto for_dpi = functions_in_use().system_metrics_for_dpi; for_dpi != nullptr) {
    return for_dpi(index, dpi);
  }
  return GetSystemMetrics(index);
}

SIZE outer_size_for_client(SIZE client, DWORD style, DWORD extended_style, UINT dpi) {
  RECT rect{0, 0, client.cx, client.cy};
  if (const auto adjust_for_dpi = functions_in_use().adjust_window_rect_for_dpi;
      adjust_for_dpi != nullptr) {
    adjust_for_dpi(&rect, style, FALSE, extended_style, dpi);
  } else {
    AdjustWindowRectEx(&rect, style, FALSE, extended_style);
  }
  // The frame grows the rectangle past 0,0 into negative left and top, so the size is taken from
  // its differences.
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace abacus
