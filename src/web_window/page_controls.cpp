/*
 * Binds the window description to the markup the page already holds. The constructor finds the
 * stage and its .window element, matches each element carrying a data-index to the description row
 * of that index and name, and throws on any mismatch. Each field gets a font size fitted to its
 * width and a FieldInput, reachable both by control index and by field index. The quick clear
 * button, its mnemonic and the tab-order elements are also recorded. After construction, attach
 * hands each FieldInput its store entry, and make_ready enables controls, fits the window to the
 * screen and focuses the first tab stop.
 */
#include "web_window/page_controls.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

#include "field_model/scoped_hold.h"
#include "web_window/page_elements.h"
#include "web_window/page_glue.h"
#include "web_window/page_markup.h"
#include "window_model/description_checks.h"
#include "window_model/figure_fitting.h"
#include "window_model/mnemonic.h"
#include "window_model/tab_order.h"

namespace abacus {

using emscripten::val;

namespace {

// Accepts only a plain decimal data-index below count. With count 5, "3" gives 3, while "3x",
// "-1", "" or "5" give nothing. Null, undefined and non-elements give nothing too.
std::optional<std::size_t> index_attribute(const val& element, std::size_t count) {
  if (element.isNull() || element.isUndefined() || !element.instanceof (val::global("Element"))) {
    return std::nullopt;
  }
  const val index = element.call<val>("getAttribute", js_text("data-index"));
  if (!index.isString()) return std::nullopt;
  const std::string text = index.as<std::string>();
  std::size_t control = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), control);
  if (error != std::errc{} || end != text.data() + text.size() || control >= count) {
    return std::nullopt;
  }
  return control;
}

[[noreturn]] void mismatch(std::string_view what) {
  throw std::runtime_error("the page's markup is not the window's: " + std::string(what));
}

}  // namespace

PageControls::PageControls(std::span<const ControlDescription> description)
    : stage_(document().call<val>("getElementById", js_text("stage"))), window_(val::null()) {
  check_window_description(description);
  if (!stage_.instanceof (val::global("Element"))) mismatch("no window");
  window_ = stage_.call<val>("querySelector", js_text(".window"));
  if (!window_.instanceof (val::global("Element"))) mismatch("no window");
  size_ = page_window_size(description);
  controls_.resize(description.size());
  // Row 0 is the window. querySelectorAll on window_ searches only its descendants, so the
  // window's own data-index 0 is never among the found elements and is set here instead.
  controls_[0] = {&description[0], window_, nullptr};
  const val found = window_.call<val>("querySelectorAll", js_text("[data-index]"));
  const auto count = found["length"].as<std::size_t>();
  for (std::size_t at = 0; at < count; ++at) {
    const val element = found[at];
    const auto index = index_attribute(element, description.size());
    // A descendant may not claim index 0. A duplicate index is caught because its row was already
    // set by the first element that claimed it.
    if (!index || *index == 0 || controls_[*index].row != nullptr) mismatch("a stray data-index");
    const ControlDescription& row = description[*index];
    if (element["dataset"]["control"].as<std::string>() != row.name) mismatch(row.name);
    controls_[*index].row = &row;
    controls_[*index].element = element;
  }
  // Every row must have found its element before take_field runs, since take_field reads the row
  // through the control.
  for (std::size_t index = 0; index < controls_.size(); ++index) {
    if (controls_[index].row == nullptr) mismatch(description[index].name);
    if (description[index].type == ControlType::field) take_field(index);
    if (description[index].type == ControlType::button) {
      // The window's one button: the quick clear.
      clear_button_ = index;
      clear_mnemonic_ = mnemonic_letter(description[index].text);
    }
  }
  // fields_ is indexed by the field's own index, so a catalogue field with no control in the
  // description leaves a null slot and fails here.
  if (std::find(fields_.begin(), fields_.end(), nullptr) != fields_.end()) mismatch("a field");
  for (const std::size_t index : abacus::tab_order(description)) {
    tab_order_.push_back(controls_[index].element);
  }
}

void PageControls::take_field(std::size_t index) {
  Control& control = controls_[index];
  const ControlDescription& row = *control.row;
  const val cut_text = document().call<val>("getElementById", js_text(cut_text_id(index)));
  if (!cut_text.instanceof (val::global("Element"))) mismatch(row.name);
  // The figures are drawn as large as the window's font allows while the
  // longest number the field takes still fits its width.
  const int room = row.width - 2 * (kFieldBorder + kFieldPadding);
  const std::u16string longest = longest_typed_number(row);
  // An empty longest number keeps the window's font size. Otherwise fitted_figure_height tries
  // heights, measuring the longest number in each font through the page's canvas.
  const int height = longest.empty()
                         ? kWindowFontPixels
                         : fitted_figure_height(kWindowFontPixels, room, [&](int tried) {
                             return text_width(font_of(tried), longest);
                           });
  set_style(control.element, "font-size", pixels(height));
  // The cut-text layer lies over the input, so it gets the same size for its figures to line up.
  set_style(cut_text, "font-size", pixels(height));
  control.field =
      std::make_unique<FieldInput>(row, control.element, cut_text, font_of(height), room);
  fields_[row.field.index()] = control.field.get();
}

void PageControls::attach(FieldStore& fields) {
  // The hold on the store spans every field's attach.
  const ScopedHold binding(fields);
  for (Control& control : controls_) {
    if (control.field) control.field->attach(fields, control.row->field);
  }
}

void PageControls::make_ready() {
  for (const Control& control : controls_) {
    const ControlType type = control.row->type;
    // The markup leaves every field and button disabled. Only those the description enables lose
    // the attribute; labels and group boxes are left as they are.
    if ((type == ControlType::field || type == ControlType::button) && control.row->enabled) {
      control.element.call<void>("removeAttribute", js_text("disabled"));
    }
  }
  set_attribute(window_, "id", "window");
  window_.call<void>("removeAttribute", js_text("aria-busy"));
  fit_to_screen();
  if (!tab_order_.empty()) tab_order_.front().call<void>("focus");
}

void PageControls::fit_to_screen() {
  // The screen is measured with the stage folded away: on a phone a page
  // wider than the screen widens the viewport it is measured in, and a
  // window fitted to the old, wider screen would keep it that wide.
  set_style(stage_, "width", "0px");
  set_style(stage_, "height", "0px");
  // Example: a screen 360 wide and a window 480 wide give a scale of 0.75. The stage becomes 360
  // by three quarters of the height, and the window is scaled down to match. A screen wider than
  // the window gives a scale of 1 and no transform.
  const double screen_width = document()["documentElement"]["clientWidth"].as<double>();
  const double scale = std::min(1.0, screen_width / size_.width);
  set_style(stage_, "width", std::to_string(size_.width * scale) + "px");
  set_style(stage_, "height", std::to_string(size_.height * scale) + "px");
  set_style(window_, "transform", scale < 1.0 ? "scale(" + std::to_string(scale) + ")" : "none");
}

FieldInput* PageControls::field_of(const val& element) const {
  const auto control = control_index_of(element);
  // Gives null both for elements that are no control and for controls that are not fields.
  return control ? controls_[*control].field.get() : nullptr;
}

std::optional<std::size_t> PageControls::control_index_of(const val& element) const {
  return index_attribute(element, controls_.size());
}

bool PageControls::quick_clear_enabled() const {
  // Index 0 is the window and never a button, so 0 means there is none. The disabled state is read
  // live from the element.
  return clear_button_ != 0 && !controls_[clear_button_].element["disabled"].as<bool>();
}

}  // namespace abacus
