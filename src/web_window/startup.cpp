#include "web_window/startup.h"

#include <emscripten/val.h>

#include <memory>

#include "field_model/arithmetic_environment.h"
#include "web_window/main_window.h"
#include "web_window/page_glue.h"
#include "window_model/error_box_text.h"

namespace abacus {

int run_page() {
  reset_arithmetic_environment();
  // The page lives as long as the browser shows it: main returns, and the
  // runtime stays for the events.
  static std::unique_ptr<WebMainWindow> page;
  try {
    page = std::make_unique<WebMainWindow>();
  } catch (...) {
    emscripten::val::global("window").call<void>("alert",
                                                 js_text(error_box_text(kWindowLoadFailure, 0)));
    return -1;
  }
  return 0;
}

}  // namespace abacus
