/*
 * Times a touch held on a field and calls held_ with the field and the point where it went down
 * once the timer runs out. press_ holds the one press under way with its timer. A new touch press,
 * a move past the slop or any other pointer event clears that timer. Since the timer is handed
 * `this`, the destructor cancels it.
 */
#include "web_window/long_press.h"

#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "web_window/page_glue.h"

namespace abacus {

namespace {

constexpr int kLongPressMilliseconds = 500;
// CSS pixels a finger may wander and still be held still.
constexpr double kLongPressSlop = 10.0;

}  // namespace

LongPressWatch::LongPressWatch(Held held) : held_(std::move(held)) {}

LongPressWatch::~LongPressWatch() {
  cancel();
}

void LongPressWatch::on_pointer(FieldInput& field, std::string_view type,
                                const emscripten::val& event) {
  if (event["pointerType"].as<std::string>() != "touch") return;
  const double x = event["clientX"].as<double>();
  const double y = event["clientY"].as<double>();
  if (type == "pointerdown") {
    cancel();
    const int timer = static_cast<int>(
        emscripten_set_timeout(&LongPressWatch::fire, kLongPressMilliseconds, this));
    press_ = Press{&field, x, y, timer};
  } else if (type == "pointermove") {
    // The larger of the two moves counts: 8 across and 11 down gives 11, past the slop of 10.
    if (press_ && std::max(std::abs(x - press_->x), std::abs(y - press_->y)) > kLongPressSlop) {
      cancel();
    }
  } else {
    cancel();
  }
}

void LongPressWatch::cancel() {
  if (press_) emscripten_clear_timeout(press_->timer);
  press_.reset();
}

void LongPressWatch::fire(void* watch) {
  auto& self = *static_cast<LongPressWatch*>(watch);
  if (!self.press_) return;
  // The press is copied and cleared before held_ runs, so a held_ that starts or cancels a press
  // finds the watch empty.
  const Press press = *self.press_;
  self.press_.reset();
  // A timer's callback has no caller to throw to.
  try {
    self.held_(*press.field, static_cast<int>(press.x), static_cast<int>(press.y));
  } catch (const std::exception& error) {
    emscripten::val::global("console").call<void>("error", js_text(error.what()));
  }
}

}  // namespace abacus
