#pragma once

// The Win32 window's one interpreter of the steps (session/session_step.h):
// the shared tables' and the random sessions', taken with real input
// through SendInput and the program's own dispatch.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "window_driver.h"
#include "window_model/session/session_step.h"

namespace abacus::test {

class Win32Steps {
 public:
  // Takes the step in the driver's window.
  void play(WindowDriver& driver, const session::Step& step);
  // Takes the steps in order; stops at the first that fails.
  void play(WindowDriver& driver, std::span<const session::Step> steps);

 private:
  void click(WindowDriver& driver, std::string_view name);

  bool left_of_centre_ = false;
};

// Every field's text, in the catalogue's order.
std::vector<std::string> all_texts(WindowDriver& driver);

}  // namespace abacus::test
