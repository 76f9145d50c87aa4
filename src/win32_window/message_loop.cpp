#include "win32_window/message_loop.h"

#include "win32_window/main_window.h"

namespace abacus {

void dispatch_message(const MSG& message) {
  // Only key presses can be the window's own keys; finding the window asks
  // the system for a property, which the paint and mouse messages skip.
  const bool key_press = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  if (Win32MainWindow* window = key_press ? Win32MainWindow::containing(message.hwnd) : nullptr;
      window != nullptr && window->handle_window_key(message)) {
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int run_message_loop() {
  MSG message;
  while (true) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) return -1;
    dispatch_message(message);
  }
}

}  // namespace abacus
