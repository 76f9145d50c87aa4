#pragma once

#include <QIcon>

#include <functional>
#include <span>
#include <string>

#include "qt_window/main_window.h"
#include "window_model/window_description.h"

namespace abacus {

// What the start routine binds: the window it loads and the program's own
// routines. The program uses the defaults; tests replace a routine to watch
// it run, or the description to make the build fail.
struct StartupBindings {
  std::span<const ControlDescription> description = window_description();
  // Runs once the window and all its controls exist, before it is shown.
  std::function<void(QtMainWindow&)> created = [](QtMainWindow&) {};
  // Runs once after a normal end, with the fields held for good.
  std::function<void(QtMainWindow&)> end_routine = [](QtMainWindow&) {};
  // Shows a fatal error's box and returns when it is dismissed.
  std::function<void(const std::string& text)> show_error_box;
};

// The program's icon: an abacus, 16 x 16 and 32 x 32 pixels, each in 16 and
// in 256 colours.
QIcon program_icon();

// Loads the window, shows it centred on the whole screen, runs the message
// loop until the window is closed and then holds the fields for good. Needs a
// QApplication. Returns the process's exit code: 0 after a normal end, -1
// after a fatal error (the box has been shown and the end routine skipped).
int run_start_routine(const StartupBindings& bindings = {});

// The whole program inside the process: the toolkit, the start routine, the
// end. The program reads no argument; argc and argv only go to the toolkit.
int run_program(int argc, char** argv, const StartupBindings& bindings = {});

}  // namespace abacus
