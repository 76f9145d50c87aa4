#include "web_window/page_elements.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdio>

#include "web_window/page_glue.h"
#include "window_model/mnemonic.h"

// clang-format off
EM_JS(emscripten::EM_VAL, abacus_make_element, (const char* tag, const char* css_class,
                                                const char* attributes, const char* style,
                                                const char* text), {
  const element = document.createElement(UTF8ToString(tag));
  const name = UTF8ToString(css_class);
  if (name) element.className = name;
  for (const pair of UTF8ToString(attributes).split(String.fromCharCode(30))) {
    if (!pair) continue;
    const [key, value] = pair.split(String.fromCharCode(31));
    element.setAttribute(key, value);
  }
  // Through the style object, which the page's policy allows where it
  // forbids style attributes.
  element.style.cssText = UTF8ToString(style);
  const shown = UTF8ToString(text);
  if (shown) element.textContent = shown;
  return Emval.toHandle(element);
});
// clang-format on

namespace abacus {

using emscripten::val;

ElementMaker::ElementMaker(std::string_view tag, std::string_view css_class)
    : tag_(tag), css_class_(css_class) {}

ElementMaker& ElementMaker::attribute(std::string_view name, std::string_view value) {
  attributes_.append(name).append("\x1f").append(value).append("\x1e");
  return *this;
}

ElementMaker& ElementMaker::style(std::string_view property, std::string_view value) {
  style_.append(property).append(": ").append(value).append("; ");
  return *this;
}

ElementMaker& ElementMaker::place(int left, int top, int width, int height) {
  return style("left", pixels(left))
      .style("top", pixels(top))
      .style("width", pixels(width))
      .style("height", pixels(height));
}

ElementMaker& ElementMaker::text(std::string_view text) {
  text_ = text;
  return *this;
}

val ElementMaker::make() const {
  return val::take_ownership(abacus_make_element(
      tag_.c_str(), css_class_.c_str(), attributes_.c_str(), style_.c_str(), text_.c_str()));
}

val document() {
  return val::global("document");
}

val make_element(std::string_view tag, std::string_view css_class) {
  val element = document().call<val>("createElement", js_text(tag));
  if (!css_class.empty()) element.set("className", js_text(css_class));
  return element;
}

void set_style(const val& element, std::string_view property, std::string_view value) {
  element["style"].call<void>("setProperty", js_text(property), js_text(value));
}

void set_attribute(const val& element, std::string_view name, std::string_view value) {
  element.call<void>("setAttribute", js_text(name), js_text(value));
}

std::string pixels(int value) {
  return std::to_string(value) + "px";
}

void set_place(const val& element, int left, int top, int width, int height) {
  set_style(element, "left", pixels(left));
  set_style(element, "top", pixels(top));
  set_style(element, "width", pixels(width));
  set_style(element, "height", pixels(height));
}

std::string css_colour(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red & 0xFF, colour.green & 0xFF,
                colour.blue & 0xFF);
  return text;
}

void set_caption(val element, std::string_view caption) {
  const char letter = mnemonic_letter(caption);
  const std::string shown = caption_without_marker(caption);
  // The marker is gone from the shown text; the letter stood just after it.
  const std::size_t marker = caption.find('&');
  if (letter == 0 || marker == std::string_view::npos || marker >= shown.size()) {
    element.set("textContent", js_text(shown));
    return;
  }
  element.call<void>("append", js_text(std::string_view(shown).substr(0, marker)));
  val underlined = make_element("u", "");
  underlined.set("textContent", js_text(std::string_view(shown).substr(marker, 1)));
  element.call<void>("append", underlined);
  element.call<void>("append", js_text(std::string_view(shown).substr(marker + 1)));
}

}  // namespace abacus
