/*
 * Glue between the page's JavaScript and the program. A listener made by listen calls
 * Module.abacusPageEvent with the receiver's kind and line, and on_page_event rebuilds the
 * Receiver for the one page handler. Clipboard reads are asynchronous: the caller's request number
 * travels out and returns with the text, or null, through abacusClipboardText to the clipboard
 * handler. Text widths come from one canvas context cached on Module.
 */
#include "web_window/page_glue.h"

#include <emscripten/bind.h>
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cmath>

// The glue is JavaScript, outside any namespace.
// clang-format off
EM_JS(void, abacus_listen, (emscripten::EM_VAL target, const char* type, int kind, int line,
                           bool within), {
  Emval.toValue(target).addEventListener(UTF8ToString(type),
                                         (event) => Module.abacusPageEvent(kind, line, event),
                                         within);
});

// A clipboard that cannot be read (no permission, no text, a page served
// over plain http) reads as none: the price list then says so.
EM_JS(void, abacus_read_clipboard, (int request), {
  const give = (text) => Module.abacusClipboardText(request, typeof text == "string" ? text : null);
  if (!navigator.clipboard || !navigator.clipboard.readText) { give(null); return; }
  navigator.clipboard.readText().then(give, () => give(null));
});

// The copy command works in every browser within the player's click or
// key, over http too; the asynchronous clipboard where it does not.
EM_JS(void, abacus_write_clipboard, (emscripten::EM_VAL text_handle), {
  const text = Emval.toValue(text_handle);
  const put = (event) => { event.clipboardData.setData("text/plain", text); event.preventDefault(); };
  document.addEventListener("copy", put, true);
  let copied = false;
  try { copied = document.execCommand("copy"); } catch (error) {}
  document.removeEventListener("copy", put, true);
  if (!copied && navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(text).catch(() => {});
  }
});

// The canvas context is made on the first call and reused; only its font changes per call.
EM_JS(double, abacus_text_width, (emscripten::EM_VAL font, emscripten::EM_VAL text), {
  if (!Module.abacusMeasure) Module.abacusMeasure = document.createElement("canvas").getContext("2d");
  Module.abacusMeasure.font = Emval.toValue(font);
  return Module.abacusMeasure.measureText(Emval.toValue(text)).width;
});
// clang-format on

namespace abacus {

namespace {

// File-local handlers, null until set. While null, page events and clipboard texts are dropped.
void (*page_event_handler)(Receiver, emscripten::val) = nullptr;
void (*clipboard_handler)(int, emscripten::val) = nullptr;

void on_page_event(int kind, int line, emscripten::val event) {
  if (page_event_handler == nullptr) return;
  page_event_handler({static_cast<Receiver::Kind>(kind), line}, std::move(event));
}

void listen_to(const emscripten::val& target, std::string_view type, Receiver receiver,
               bool within) {
  // The type is copied into a std::string so that UTF8ToString gets a NUL-terminated string that
  // lives through this synchronous call. within becomes addEventListener's capture flag, which is
  // how listen_within catches events that do not bubble.
  abacus_listen(target.as_handle(), std::string(type).c_str(), static_cast<int>(receiver.kind),
                receiver.line, within);
}

void on_clipboard_text(int request, emscripten::val text) {
  if (clipboard_handler != nullptr) clipboard_handler(request, std::move(text));
}

}  // namespace

// These names are what the EM_JS code calls on Module, so the two must be renamed together.
EMSCRIPTEN_BINDINGS(web_window) {
  emscripten::function("abacusPageEvent", &on_page_event);
  emscripten::function("abacusClipboardText", &on_clipboard_text);
}

void listen(const emscripten::val& target, std::string_view type, Receiver receiver) {
  listen_to(target, type, receiver, false);
}

void listen_within(const emscripten::val& root, std::string_view type, Receiver receiver) {
  listen_to(root, type, receiver, true);
}

void set_page_event_handler(void (*handler)(Receiver receiver, emscripten::val event)) {
  page_event_handler = handler;
}

void read_clipboard(int request) {
  abacus_read_clipboard(request);
}

void set_clipboard_handler(void (*handler)(int request, emscripten::val text)) {
  clipboard_handler = handler;
}

void write_clipboard(const std::u16string& text) {
  const emscripten::val value(text);
  abacus_write_clipboard(value.as_handle());
}

int text_width(const std::string& font, const std::u16string& text) {
  const emscripten::val font_value(font);
  const emscripten::val text_value(text);
  // Rounded up so that a width used for fitting is never below the measured one: 57.2 becomes 58.
  return static_cast<int>(
      std::ceil(abacus_text_width(font_value.as_handle(), text_value.as_handle())));
}

emscripten::val js_text(std::string_view utf8) {
  return emscripten::val(std::string(utf8));
}

}  // namespace abacus
