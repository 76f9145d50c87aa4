#include "win32_window/dpi_scaling.h"

namespace abacus {

namespace {

constexpr UINT kDefaultDpi = 96;

template <typename Function>
Function user32_function(const char* name) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  // The usual way to reach a function that older systems lack.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

UINT system_dpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kDefaultDpi;
}

}  // namespace

UINT dpi_of(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto get_dpi_for_window =
      user32_function<GetDpiForWindowFunction>("GetDpiForWindow");
  if (get_dpi_for_window != nullptr && window != nullptr) {
    if (const UINT dpi = get_dpi_for_window(window); dpi > 0) return dpi;
  }
  return system_dpi();
}

int scaled(int pixels, UINT dpi) {
  return MulDiv(pixels, static_cast<int>(dpi), kDefaultDpi);
}

int system_metric(int index, UINT dpi) {
  using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
  static const auto for_dpi =
      user32_function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
  if (for_dpi != nullptr) return for_dpi(index, dpi);
  return GetSystemMetrics(index);
}

SIZE outer_size_for_client(SIZE client, DWORD style, DWORD extended_style, UINT dpi) {
  using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjust_for_dpi =
      user32_function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
  RECT rect{0, 0, client.cx, client.cy};
  if (adjust_for_dpi != nullptr) {
    adjust_for_dpi(&rect, style, FALSE, extended_style, dpi);
  } else {
    AdjustWindowRectEx(&rect, style, FALSE, extended_style);
  }
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace abacus
