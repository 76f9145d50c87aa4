#pragma once

#include <windows.h>

#include <map>
#include <utility>

#include "win32_window/system_handles.h"
#include "window_model/window_description.h"

namespace abacus {

// The window's font at its monitor's DPI (the system's GUI font, scaled from
// the screen's DPI) and the fonts in which fields show their figures, fitted
// by the window model's rule (figure_fitting.h). Every font made is kept,
// by height, until the fonts go.
class FieldFonts {
 public:
  FieldFonts();

  // Makes the window's font for `dpi` and returns it; the fields' fonts are
  // fitted anew after it.
  HFONT use_dpi(UINT dpi);
  HFONT window_font() const { return window_font_; }
  // The height of a line of the window's font as `window` draws it.
  int window_line_height(HWND window) const;

  // The font in which `field`, made from `row`, shows the longest number a
  // player can type into it whole, with `margin` pixels inside its border
  // on either side.
  HFONT figure_font(HWND field, const ControlDescription& row, int margin);

 private:
  HFONT font_of_height(int height);

  LOGFONTW base_font_{};
  int base_font_dpi_ = 96;
  int window_height_ = 0;
  HFONT window_font_ = nullptr;
  std::map<int, OwnedFont> fonts_;  // by height
  // By the room inside the field and the number's digits.
  std::map<std::pair<int, int>, HFONT> fitted_fonts_;
};

}  // namespace abacus
