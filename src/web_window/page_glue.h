#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace abacus {

// The few things the page needs that embind cannot say in C++: a listener
// that calls back into the program, the clipboard's promises, and text
// measured in a font. Everything else is emscripten::val.

// Who an event listened to is for: the page hands it back with each event.
struct Receiver {
  enum class Kind {
    document,
    viewport,
    // The control that the event's target lies in, within the window.
    window_controls,
    // Line `line` of the open field menu.
    menu_line,
  };
  Kind kind = Kind::document;
  int line = 0;
};

void listen(const emscripten::val& target, std::string_view type, Receiver receiver);
// The same for the events of every element within `root`, caught on their
// way down (also those that do not bubble, such as focus): one listener for
// a window of controls.
void listen_within(const emscripten::val& root, std::string_view type, Receiver receiver);

// Calls `page_event(receiver, event)` for every event listened to. The page
// sets it once, before it listens.
void set_page_event_handler(void (*handler)(Receiver receiver, emscripten::val event));

// Reads the system clipboard's text; the clipboard handler gets it later, or no text where
// the browser has none or the player refuses to let the page read it.
void read_clipboard(int request);
void set_clipboard_handler(void (*handler)(int request, emscripten::val text));

// Puts text on the system clipboard, from a click or a key of the player's.
void write_clipboard(const std::u16string& text);

// The width of `text` in CSS pixels in `font` (a CSS font shorthand).
int text_width(const std::string& font, const std::u16string& text);

// A JavaScript string from UTF-8 text.
emscripten::val js_text(std::string_view utf8);

}  // namespace abacus
