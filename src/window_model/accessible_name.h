#pragma once

#include <string>

#include "window_model/window_description.h"

namespace abacus {

// What a screen reader calls a control: a field by the label that names it,
// the button by its caption as read aloud; any other row by its text.
std::string accessible_name(const ControlDescription& row);

}  // namespace abacus
