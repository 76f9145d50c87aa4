#pragma once

#include <emscripten/val.h>

#include <functional>
#include <optional>
#include <string_view>

#include "web_window/field_input.h"

namespace abacus {

// A finger held still on a field for half a second: a phone's way to the
// field menu, which iOS Safari does not open by a contextmenu event. The
// watch follows one touch at a time; a move past the slop, a lift or a
// cancel ends it.
class LongPressWatch {
 public:
  using Held = std::function<void(FieldInput& field, int x, int y)>;

  explicit LongPressWatch(Held held);
  ~LongPressWatch();
  LongPressWatch(const LongPressWatch&) = delete;
  LongPressWatch& operator=(const LongPressWatch&) = delete;

  // A field's pointer event (type "pointer…"); a mouse or pen is no press.
  void on_pointer(FieldInput& field, std::string_view type, const emscripten::val& event);
  void cancel();

 private:
  struct Press {
    FieldInput* field;
    double x, y;
    int timer;
  };
  static void fire(void* watch);

  Held held_;
  std::optional<Press> press_;
};

}  // namespace abacus
