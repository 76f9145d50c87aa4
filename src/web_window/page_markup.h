#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "window_model/window_description.h"
#include "window_model/window_font.h"

namespace abacus {

// The window as the page's own markup, written when the page is built: the
// browser draws every control before any script runs, and the page's
// program then takes the elements over (page_controls.h) instead of making
// them. Nothing here touches a browser, so a program of the build writes it.
//
// Each control is the element whose data-index is its row in the
// description; its place, size and colours stand in the page's style sheet
// under its id, since the page's Content-Security-Policy forbids style
// attributes. Until the program has taken the window over, the window is
// aria-busy and its fields and button are disabled, their text grey: a key
// pressed meanwhile is refused where the player sees it, never taken and
// then lost. The window's element is named id="window" only once it works.

// A field's sunken border and the input's padding inside it, in CSS pixels
// (the page's style sheet draws them).
inline constexpr int kFieldBorder = 2;
inline constexpr int kFieldPadding = 1;

// The CSS font of the window's text at a pixel height.
std::string font_of(int pixel_height);

// The window's size in the page: the room the controls leave at the
// window's left edge is left at its right and bottom edges too.
PixelSize page_window_size(std::span<const ControlDescription> description);

// The id of the control in row `index`, and of the layer over a field that
// shows its text cut with an ellipsis.
std::string control_id(std::size_t index);
std::string cut_text_id(std::size_t index);

// CSS lengths and colours as the page's style sheet and program write them.
std::string pixels(int value);
std::string css_colour(Colour colour);

// When the page lays the window out for a phone: a screen narrower than the
// window, or a finger for a pointer. The group boxes then stand one under
// another in one column, or two on a wider screen, each field with its label
// beside it (above it where the window has it above), all as wide as the
// screen allows; every field at least 32 pixels square, its text 16 pixels.
// Only places and sizes change: the controls, their order and workings stay.
std::string narrow_layout_query(std::span<const ControlDescription> description);

// The contrast of two colours, 1 to 21, by the relative luminance that the
// web's accessibility guidelines measure with.
double contrast_ratio(Colour text, Colour background);

// Where the player asks for more contrast, the window's own label colours,
// which are its look, give way to a darker shade of the same hue that reads
// at kReadableContrast on `background`; a colour that already does stays.
inline constexpr double kReadableContrast = 4.5;
Colour readable_shade(Colour colour, Colour background);

// The darkest face the engines give the window's background (ButtonFace):
// WebKit's. Dark text reads better on a lighter face, so a shade readable
// on it is readable on the others' (Firefox's #e9e9ed, Chromium's #efefef).
inline constexpr Colour kDarkestFace{0xC0, 0xC0, 0xC0};

// The media query that asks for more contrast; forced colours replace
// every colour with the system's and ask for the same.
inline constexpr std::string_view kMoreContrastQuery =
    "(prefers-contrast: more), (forced-colors: active)";

struct PageMarkup {
  std::string title;  // as the <title> holds it
  std::string style;  // rules for the page's style sheet
  std::string body;   // the window's elements
};

// The markup of a described window. Throws std::runtime_error for a
// description that the window's checks refuse.
PageMarkup page_markup(std::span<const ControlDescription> description);

}  // namespace abacus
