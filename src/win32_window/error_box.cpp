/*
 * Converts the text and the shared caption to UTF-16 and shows them in a task-modal MessageBoxW.
 */
#include "win32_window/error_box.h"

#include <windows.h>

#include "win32_window/wide_text.h"
#include "window_model/error_box_text.h"

namespace abacus {

void show_error_box(std::string_view text) {
  MessageBoxW(nullptr, to_wide(text).c_str(), to_wide(kErrorBoxCaption).c_str(),
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace abacus
