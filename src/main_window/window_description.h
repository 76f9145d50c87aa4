#pragma once

#include <span>
#include <string_view>

#include "field_model/input_kind.h"

namespace abacus {

enum class ControlType { window, group_box, label, field, button };

struct Colour {
  int red = 0, green = 0, blue = 0;
};

// One row per control of the main window: where it sits, what it shows, how
// it takes input. Positions are measured from the parent's client area.
struct ControlDescription {
  std::string_view name{};
  ControlType type = ControlType::label;
  std::string_view parent{};  // empty for the window itself
  int left = 0, top = 0, width = 0, height = 0;
  std::string_view text{};
  Colour text_colour{0, 0, 0};
  bool enabled = true;
  InputKind kind = InputKind::read_only;  // fields only
  int max_length = 0;                     // fields only; 0: no bound
  int tab_position = 0;                   // 1..89 for fields and the button, 0 otherwise
};

// The window itself, then its 188 controls: 8 group boxes, 91 labels, 88
// fields and the button.
std::span<const ControlDescription> window_description();

}  // namespace abacus
