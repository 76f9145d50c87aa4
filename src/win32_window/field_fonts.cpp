/*
 * Keeps the window's font and the fonts that fields show their figures in. The constructor reads
 * the system GUI font and the screen DPI once. use_dpi scales that font to a monitor's DPI, and
 * its height becomes the starting point for each field's fitted font. figure_font measures the
 * longest number a field can take and picks a height through fitted_figure_height, so use_dpi must
 * run before it. Fonts are cached by height, and fitted choices by room and digit count.
 */
#include "win32_window/field_fonts.h"

#include <string>

#include "window_model/figure_fitting.h"

namespace abacus {

FieldFonts::FieldFonts() {
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof base_font_, &base_font_);
  const WindowDc screen(nullptr);
  base_font_dpi_ = GetDeviceCaps(screen.get(), LOGPIXELSY);
}

HFONT FieldFonts::use_dpi(UINT dpi) {
  // The height scales by the ratio of the DPIs, so a height of -11 at 96 DPI becomes -22 at 192
  // DPI.
  window_height_ = MulDiv(base_font_.lfHeight, static_cast<int>(dpi), base_font_dpi_);
  window_font_ = font_of_height(window_height_);
  // Fitted choices were measured against the old window height, so they are dropped.
  fitted_fonts_.clear();
  return window_font_;
}

int FieldFonts::window_line_height(HWND window) const {
  const WindowDc dc(window);
  const SelectedObject font(dc.get(), window_font_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);
  return metrics.tmHeight;
}

HFONT FieldFonts::font_of_height(int height) {
  if (const auto found = fonts_.find(height); found != fonts_.end()) return found->second.get();
  LOGFONTW font = base_font_;
  font.lfHeight = height;
  font.lfWidth = 0;
  OwnedFont made(CreateFontIndirectW(&font));
  // The stock font is not cached, so a later call tries to make the font again.
  if (made == nullptr) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  return fonts_.emplace(height, std::move(made)).first->second.get();
}

// Each size measured costs a font, kept for the next field of that room.
HFONT FieldFonts::figure_font(HWND field, const ControlDescription& row, int margin) {
  const std::u16string longest = longest_typed_number(row);
  if (longest.empty()) return window_font_;
  RECT client;
  GetClientRect(field, &client);
  // One pixel is left for the caret after the last digit.
  const int room = client.right - 2 * margin - 1;
  // Two fields with the same room and the same length of longest number share one measurement.
  const std::pair key{room, static_cast<int>(longest.size())};
  if (const auto fitted = fitted_fonts_.find(key); fitted != fitted_fonts_.end()) {
    return fitted->second;
  }
  const std::wstring digits(longest.begin(), longest.end());
  const WindowDc dc(field);
  const int height = fitted_figure_height(window_height_, room, [&](int tried) {
    const SelectedObject font(dc.get(), font_of_height(tried));
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), digits.c_str(), static_cast<int>(digits.size()), &extent);
    return static_cast<int>(extent.cx);
  });
  // A number that fits at the window's height keeps the window font.
  HFONT chosen = height == window_height_ ? window_font_ : font_of_height(height);
  fitted_fonts_.emplace(key, chosen);
  return chosen;
}

}  // namespace abacus
