#pragma once

#include <windows.h>

namespace abacus {

// Hands one message on the program's way: the main window sees its own keys
// first (Win32MainWindow::handle_window_key); everything else is translated
// and dispatched to its window.
void dispatch_message(const MSG& message);

// Waits for and dispatches messages until the quit message; returns its code.
int run_message_loop();

}  // namespace abacus
