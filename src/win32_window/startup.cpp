#include "win32_window/startup.h"

#include <cfenv>
#include <memory>

#include "win32_window/error_box.h"
#include "win32_window/main_window.h"
#include "win32_window/message_loop.h"
#include "window_model/error_box_text.h"

namespace abacus {

namespace {

// Round to nearest with every exception masked and, on x86, the x87 unit at
// a 64-bit significand: the arithmetic relies on exactly this state, and a
// DLL loaded at start-up may have changed it.
void reset_floating_point_state() {
  std::fesetenv(FE_DFL_ENV);
}

}  // namespace

int run_program(std::span<const ControlDescription> description) {
  reset_floating_point_state();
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
