#pragma once

#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "cost_model/catalogue.h"
#include "cost_model/field.h"
#include "field_model/field_store.h"
#include "web_window/field_input.h"
#include "window_model/window_description.h"

namespace abacus {

// The window's controls as the page's own markup holds them (page_markup.h),
// taken over by the program: each is found by its data-index and must
// carry its row's name, so a page built from another description fails
// here rather than behaving oddly. Nothing is made; the fields' figures
// are fitted to their width in the browser's own font, which only the
// browser can measure.
class PageControls {
 public:
  // Throws std::runtime_error when the page does not hold the described
  // window.
  explicit PageControls(std::span<const ControlDescription> description);

  // Gives every field its place in the store.
  void attach(FieldStore& fields);
  // Enables what the window enables and ends the wait: from now on the
  // player's keys reach the fields, and the window is the element
  // id="window". The first control of the tab order takes the focus.
  void make_ready();

  const emscripten::val& window() const { return window_; }
  // The window's size as the page lays it out now, unscaled: the window's
  // own, or the narrow layout's.
  PixelSize laid_out_size() const;
  // Whether the page shows the narrow layout now (page_markup.h).
  bool narrow_layout() const;
  // Scales the window down to the width of a narrower screen.
  void fit_to_screen();

  FieldInput& field(Field field) const { return *fields_[field.index()]; }
  // The field whose input `element` is, if any.
  FieldInput* field_of(const emscripten::val& element) const;
  // The control's row in the description, from the data-index of `element`.
  std::optional<std::size_t> control_index_of(const emscripten::val& element) const;
  FieldInput* field_at(std::size_t index) const { return controls_[index].field.get(); }
  bool is_quick_clear(std::size_t index) const { return index == clear_button_ && index != 0; }
  bool quick_clear_enabled() const;
  // The quick clear's mnemonic letter; 0 for none.
  char clear_mnemonic() const { return clear_mnemonic_; }
  // The controls that take the focus, in the tab order.
  const std::vector<emscripten::val>& tab_order() const { return tab_order_; }
  std::span<FieldInput* const> fields() const { return fields_; }

 private:
  struct Control {
    const ControlDescription* row = nullptr;
    emscripten::val element = emscripten::val::null();
    std::unique_ptr<FieldInput> field;  // fields only
  };

  void take_field(std::size_t index);

  std::vector<Control> controls_;
  std::array<FieldInput*, kCatalogue.size()> fields_{};  // by the field's index
  std::vector<emscripten::val> tab_order_;
  emscripten::val stage_;
  emscripten::val window_;
  PixelSize size_;
  std::string narrow_query_;
  std::size_t clear_button_ = 0;  // 0: none
  char clear_mnemonic_ = 0;
};

}  // namespace abacus
