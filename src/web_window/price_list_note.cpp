/*
 * Builds the note once, as a hidden tooltip div appended to the window. Each show fills in its
 * text, places it beside the field through price_list_note_place, makes it visible and arms one
 * timeout whose callback hides it again. A show while the note is up replaces the text and
 * restarts the timer, so the note stays kPriceListNoteMilliseconds from the last show. The
 * destructor cancels a pending timer, so the callback is never run on a destroyed note.
 */
#include "web_window/price_list_note.h"

#include <emscripten/eventloop.h>

#include "web_window/page_elements.h"
#include "web_window/page_glue.h"
#include "web_window/page_markup.h"
#include "window_model/price_list.h"

namespace abacus {

using emscripten::val;

PriceListNote::PriceListNote(val window) : note_(make_element("div", "note")) {
  set_attribute(note_, "role", "tooltip");
  set_attribute(note_, "aria-live", "polite");
  set_attribute(note_, "data-note", "");
  // Hidden with visibility rather than display, so the note keeps its layout and show can measure
  // its width and height before placing it.
  set_style(note_, "visibility", "hidden");
  window.call<void>("append", note_);
}

PriceListNote::~PriceListNote() {
  if (timer_ != 0) emscripten_clear_timeout(timer_);
}

void PriceListNote::show(std::string_view text, const val& field, int width, int height) {
  note_.set("textContent", js_text(text));
  // The field's place in the window: its own offsets, and its group box's
  // where it sits in one.
  int left = 0;
  int top = 0;
  // Sums offsets up the offsetParent chain and stops at the element named window, or at a null
  // offsetParent. The result is the field's place in the window's own coordinates.
  for (val element = field; !element.isNull() && element["id"].as<std::string>() != "window";
       element = element["offsetParent"]) {
    left += element["offsetLeft"].as<int>();
    top += element["offsetTop"].as<int>();
  }
  const int field_height = field["offsetHeight"].as<int>();
  // One pixel of the window's background between the field and the note.
  const PixelPoint at =
      price_list_note_place({left, top, field["offsetWidth"].as<int>(), field_height},
                            {note_["offsetWidth"].as<int>(), note_["offsetHeight"].as<int>()}, 1,
                            PixelRectangle{0, 0, width, height});
  set_style(note_, "left", pixels(at.x));
  set_style(note_, "top", pixels(at.y));
  set_style(note_, "visibility", "visible");
  shown_ = true;
  if (timer_ != 0) emscripten_clear_timeout(timer_);
  // this travels as the timeout's user data, and hide casts it back.
  timer_ = emscripten_set_timeout(&PriceListNote::hide, kPriceListNoteMilliseconds, this);
}

void PriceListNote::hide(void* note) {
  auto& self = *static_cast<PriceListNote*>(note);
  self.timer_ = 0;
  self.shown_ = false;
  set_style(self.note_, "visibility", "hidden");
}

}  // namespace abacus
