#pragma once

// A control's accessible name and description read as a screen reader reads
// them: its accessible object through AccessibleObjectFromWindow on its
// window (which COM marshals when the control is in another process).

#include <windows.h>

#include <optional>
#include <string>

namespace abacus::test {

struct HeardControl {
  std::optional<std::string> name;         // nothing when the control gives none
  std::optional<std::string> description;  // likewise
};

// Nothing when the control gives no accessible object.
std::optional<HeardControl> hear(HWND control);

}  // namespace abacus::test
