#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "window_model/window_description.h"

namespace abacus {

// Making the page's elements and setting what the page's style sheet leaves
// to each: place, size, colours, texts. Styles are set through the
// element's style object, which the page's Content-Security-Policy allows
// where it forbids style attributes.

emscripten::val document();
emscripten::val make_element(std::string_view tag, std::string_view css_class);

// An element described whole in C++ and made in one call to the browser:
// a window's many controls each cross over once, not once per attribute
// and style.
class ElementMaker {
 public:
  ElementMaker(std::string_view tag, std::string_view css_class);
  ElementMaker& attribute(std::string_view name, std::string_view value);
  ElementMaker& style(std::string_view property, std::string_view value);
  ElementMaker& place(int left, int top, int width, int height);
  ElementMaker& text(std::string_view text);
  emscripten::val make() const;

 private:
  std::string tag_;
  std::string css_class_;
  std::string attributes_;  // name \x1f value \x1e ...
  std::string style_;       // as a style attribute says it
  std::string text_;
};
void set_style(const emscripten::val& element, std::string_view property, std::string_view value);
void set_attribute(const emscripten::val& element, std::string_view name, std::string_view value);
void set_place(const emscripten::val& element, int left, int top, int width, int height);
std::string pixels(int value);
std::string css_colour(Colour colour);

// A caption with "&" before its mnemonic as the element's text, the letter
// underlined as a toolkit draws it: "快速清零(&D)" shows 快速清零(D) with D
// underlined.
void set_caption(emscripten::val element, std::string_view caption);

}  // namespace abacus
