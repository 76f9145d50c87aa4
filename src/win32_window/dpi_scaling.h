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

}  // namespace abacus
