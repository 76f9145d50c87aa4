// The program's start-up with a window description that cannot be built
// (the shared damage cases' unknown parent): it must show the error box and
// end with exit code -1.
#include <windows.h>

#include "win32_window/startup.h"
#include "window_model/description_damage_cases.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const auto broken = abacus::damaged_description(abacus::kUnknownParent);
  return abacus::run_program(broken);
}
