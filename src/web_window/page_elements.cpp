/*
 * Thin DOM helpers over embind: the global document, element creation, styles set through
 * style.setProperty, attributes, and captions whose mnemonic letter is underlined.
 */
#include "web_window/page_elements.h"

#include "web_window/page_glue.h"
#include "window_model/mnemonic.h"

namespace abacus {

using emscripten::val;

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

void set_caption(val element, std::string_view caption) {
  const char letter = mnemonic_letter(caption);
  const std::string shown = caption_without_marker(caption);
  // The marker is gone from the shown text; the letter stood just after it.
  const std::size_t marker = caption.find('&');
  // The marker's byte offset in the raw caption is where its letter lands in the shown text. In
  // "快速清零(&D)" the marker is at byte 13, and the shown "快速清零(D)" has D at byte 13.
  if (letter == 0 || marker == std::string_view::npos || marker >= shown.size()) {
    element.set("textContent", js_text(shown));
    return;
  }
  // The parts are appended as text nodes, so no caption text is ever parsed as markup.
  element.call<void>("append", js_text(std::string_view(shown).substr(0, marker)));
  val underlined = make_element("u", "");
  underlined.set("textContent", js_text(std::string_view(shown).substr(marker, 1)));
  element.call<void>("append", underlined);
  element.call<void>("append", js_text(std::string_view(shown).substr(marker + 1)));
}

}  // namespace abacus
