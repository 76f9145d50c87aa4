#pragma once

#include <windows.h>

namespace abacus {

// Looks a function up by name in a loaded system library: the way to reach
// a function that older systems lack, or one in a library loaded only when
// it is needed. `function` stays null where the library or the function is
// missing.
template <typename Function>
void look_up(HMODULE library, const char* name, Function& function) {
  if (library == nullptr) return;
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace abacus
