#pragma once

#include <span>
#include <string_view>

#include "field_model/input_kind.h"

namespace abacus {

enum class ControlType { window, group_box, label, field, button };

struct Colour {
  int red = 0, green = 0, blue = 0;
};

struct PixelSize {
  int width = 0, height = 0;
  friend bool operator==(PixelSize, PixelSize) = default;
};

struct PixelPoint {
  int x = 0, y = 0;
  friend bool operator==(PixelPoint, PixelPoint) = default;
};

// The main window's outer size, frame and title bar included.
inline constexpr PixelSize kWindowOuterSize{818, 620};

// One row per control of the main window: where it sits, what it shows, how
// it takes input. Positions are measured from the parent's client area, in
// pixels at 96 dots per inch. Texts are UTF-8.
struct ControlDescription {
  std::string_view name{};
  ControlType type = ControlType::label;
  std::string_view parent{};  // empty for the window itself
  int left = 0, top = 0, width = 0, height = 0;
  // The window's title, a caption (a button's with "&" before its mnemonic),
  // a label's text or a field's initial text.
  std::string_view text{};
  Colour text_colour{0, 0, 0};
  bool enabled = true;
  InputKind kind = InputKind::read_only;  // fields only
  int max_length = 0;                     // fields only, in GBK bytes; 0: no bound
  int tab_position = 0;                   // 1..89 for fields and the button, 0 otherwise
};

// The window itself (its size is kWindowOuterSize), then its 188 controls:
// 8 group boxes, 91 labels, 88 fields and the button. A field's kind, limit
// and initial text, a field label's text and a group box's caption come from
// the catalogue. Valid for the whole run.
std::span<const ControlDescription> window_description();

// The name of the button that Alt+D presses: the quick clear.
inline constexpr std::string_view kQuickClearButton = "按钮_清零";

}  // namespace abacus
