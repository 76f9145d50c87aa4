// The program's start-up with a window description that cannot be built (a
// field whose group box does not exist): it must show the error box and
// end with exit code -1.
#include <windows.h>

#include <vector>

#include "win32_window/startup.h"
#include "window_model/window_description.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  std::vector<abacus::ControlDescription> broken(abacus::window_description().begin(),
                                                 abacus::window_description().end());
  for (abacus::ControlDescription& row : broken) {
    if (row.type == abacus::ControlType::field) {
      row.parent_group = abacus::group_rows().size();
      break;
    }
  }
  return abacus::run_program(broken);
}
