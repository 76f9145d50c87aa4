#include <windows.h>

#include "win32_window/startup.h"

// The program reads no command line: everything it needs is in the window.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return abacus::run_program();
}
