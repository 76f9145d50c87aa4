/*
 * Pumps the thread's messages: a main window that contains the message's target may claim its keys
 * first, and every other message is translated and dispatched.
 */
#include "win32_window/message_loop.h"

#include "win32_window/main_window.h"

namespace abacus {

void dispatch_message(const MSG& message) {
  if (Win32MainWindow* window = Win32MainWindow::containing(message.hwnd);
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
    // GetMessageW returns zero for WM_QUIT, whose wParam carries the exit code, and -1 when the
    // call itself fails.
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) return -1;
    dispatch_message(message);
  }
}

}  // namespace abacus
