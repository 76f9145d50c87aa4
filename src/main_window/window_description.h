#pragma once

#include <span>
#include <string_view>

#include "field_model/input_kind.h"

namespace abacus {

enum class ControlType { window, group_box, label, field, button };

struct Colour {
  int red, green, blue;
};

// One row per control of the main window: where it sits, what it shows, how
// it takes input. Positions are measured from the parent's client area.
struct ControlDescription {
  std::string_view name;
  ControlType type;
  std::string_view parent;  // empty for the window itself
  int left, top, width, height;
  std::string_view text;
  Colour text_colour;
  bool enabled;
  InputKind kind;     // fields only
  int max_length;     // fields only; 0: no bound
  int tab_position;   // 1..89 for fields and the button, 0 otherwise
};

// The 188 controls: the window, 8 group boxes, 91 labels, 88 fields, the button.
std::span<const ControlDescription> window_description();

}  // namespace abacus
