#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace abacus {

// Making the page's elements and setting what the page's style sheet leaves
// to each: place, size, colours, texts. Styles are set through the
// element's style object, which the page's Content-Security-Policy allows
// where it forbids style attributes.

emscripten::val document();
emscripten::val make_element(std::string_view tag, std::string_view css_class);

void set_style(const emscripten::val& element, std::string_view property, std::string_view value);
void set_attribute(const emscripten::val& element, std::string_view name, std::string_view value);

// A caption with "&" before its mnemonic as the element's text, the letter
// underlined as a toolkit draws it: "快速清零(&D)" shows 快速清零(D) with D
// underlined.
void set_caption(emscripten::val element, std::string_view caption);

}  // namespace abacus
