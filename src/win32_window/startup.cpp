#include "win32_window/startup.h"

#include <memory>

#include "field_model/arithmetic_environment.h"
#include "win32_window/error_box.h"
#include "win32_window/main_window.h"
#include "win32_window/message_loop.h"
#include "window_model/error_box_text.h"

namespace abacus {

int run_program(std::span<const ControlDescription> description) {
  reset_arithmetic_environment();
  std::unique_ptr<Win32MainWindow> window;
  try {
    window = std::make_unique<Win32MainWindow>(description);
  } catch (...) {
    // No store exists: the window that failed took its fields with it.
    show_error_box(error_box_text(kWindowLoadFailure, 0));
    return -1;
  }
  window->show_centred();
  return run_message_loop();
}

}  // namespace abacus
