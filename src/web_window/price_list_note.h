#pragma once

#include <emscripten/val.h>

#include <string_view>

namespace abacus {

// The note a price list's paste leaves at the field: a tooltip of the
// page's own, below the field (above it where the window ends, and as far left as
// its right edge needs), for
// kPriceListNoteMilliseconds, whatever the player does meanwhile. Screen
// readers hear it as it shows.
class PriceListNote {
 public:
  explicit PriceListNote(emscripten::val window);
  ~PriceListNote();
  PriceListNote(const PriceListNote&) = delete;
  PriceListNote& operator=(const PriceListNote&) = delete;

  // `field` is the input it is shown at; `width` and `height` the window's.
  void show(std::string_view text, const emscripten::val& field, int width, int height);
  bool shows() const { return shown_; }

 private:
  static void hide(void* note);

  emscripten::val note_;
  bool shown_ = false;
  int timer_ = 0;
};

}  // namespace abacus
