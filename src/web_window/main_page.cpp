// The page's contract with its tests, kept stable: the window's root element
// has id="window"; every control carries data-control="<its name in
// window_description()>"; the context menu is an element with role="menu"
// whose entries have role="menuitem"; the price list's note has
// role="tooltip" and data-note.
#include "web_window/main_page.h"

#include <emscripten/eventloop.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "field_model/scoped_hold.h"
#include "web_window/page_elements.h"
#include "web_window/page_glue.h"
#include "window_model/accessible_name.h"
#include "window_model/client_extent.h"
#include "window_model/description_checks.h"
#include "window_model/figure_fitting.h"
#include "window_model/mnemonic.h"
#include "window_model/price_list.h"
#include "window_model/stacking_order.h"
#include "window_model/tab_order.h"
#include "window_model/utf16_text.h"

namespace abacus {

using emscripten::val;

namespace {

MainPage* current_page = nullptr;

// Receivers other than a control's row index.
constexpr int kDocument = -1;
constexpr int kViewport = -2;
constexpr int kControls = -3;  // the control the event's target lies in
constexpr int kFirstMenuLine = 1'000'000;

// The window's font: 12 pixels in a face that has every Chinese character
// of the window, as the layout is measured for.
constexpr int kWindowFontPixels = 12;
constexpr std::string_view kFontFamilies =
    "\"WenQuanYi Micro Hei\", \"Noto Sans CJK SC\", \"Microsoft YaHei\", SimSun, sans-serif";

// A field's sunken border and the input's padding inside it, in CSS pixels
// (the page's style sheet draws them).
constexpr int kFieldBorder = 2;
constexpr int kFieldPadding = 1;

// The room the controls leave at the window's left edge is left at its
// right and bottom edges too.
constexpr int kWindowMargin = 8;

std::string font_of(int pixel_height) {
  return std::to_string(pixel_height) + "px " + std::string(kFontFamilies);
}

int z_index(ControlType type) {
  switch (stacking_layer(type)) {
    case StackingLayer::above:
      return 3;
    case StackingLayer::middle:
      return 2;
    case StackingLayer::beneath:
      return 1;
  }
  return 2;
}

std::string_view input_mode(InputKind kind) {
  switch (kind) {
    case InputKind::read_only:
      return "none";
    case InputKind::integer:
      return "numeric";
    case InputKind::single_precision:
    case InputKind::double_precision:
      return "decimal";
  }
  return "text";
}

}  // namespace

MainPage::MainPage(std::span<const ControlDescription> description)
    : stage_(val::null()), window_(val::null()) {
  try {
    build(description);
    calculator_ = std::make_unique<Calculator>([this](FieldIndex field, const FieldDefinition&) {
      return make_field_input_cell(*fields_[field]);
    });
    bind_fields();
  } catch (const std::runtime_error&) {
    throw;
  } catch (const std::exception& error) {
    throw std::runtime_error(error.what());
  }
  current_page = this;
  set_page_event_handler(&MainPage::receive);
  set_clipboard_handler(&MainPage::receive_clipboard);
  for (const std::string_view type :
       {"beforeinput", "input", "paste", "compositionstart", "compositionend", "focus", "blur",
        "contextmenu", "pointerenter", "click"}) {
    listen_within(window_, type, kControls);
  }
  listen(document(), "keydown", kDocument);
  listen(document(), "pointerdown", kDocument);
  listen(val::global("window"), "resize", kViewport);
  listen(val::global("window"), "orientationchange", kViewport);
  listen(val::global("window"), "blur", kViewport);
  fit_to_screen();
  update_descriptions(this);
  if (!tab_order_.empty()) controls_[tab_order_.front()].element.call<void>("focus");
}

MainPage::~MainPage() {
  if (current_page == this) current_page = nullptr;
  set_page_event_handler(nullptr);
  set_clipboard_handler(nullptr);
  // Nothing reaches the store while it goes.
  if (calculator_) calculator_->fields().hold();
}

Calculator& MainPage::calculator() {
  return *calculator_;
}

void MainPage::build(std::span<const ControlDescription> description) {
  check_window_description(description);
  const ControlDescription& window = description.front();
  document().set("title", js_text(window.text));
  const PixelSize extent = client_extent(description);
  size_ = {extent.width + kWindowMargin, extent.height + kWindowMargin};

  stage_ = make_element("div", "");
  stage_.set("id", js_text("stage"));
  window_ = make_element("div", "");
  window_.set("id", js_text("window"));
  set_attribute(window_, "role", "region");
  set_attribute(window_, "aria-label", window.text);
  set_attribute(window_, "data-control", window.name);
  set_style(window_, "width", pixels(size_.width));
  set_style(window_, "height", pixels(size_.height));
  set_style(window_, "font", font_of(kWindowFontPixels));
  set_attribute(window_, "data-index", "0");
  stage_.call<void>("append", window_);
  controls_.push_back({&window, window_, nullptr});

  const std::vector<std::size_t> parents = parent_rows(description);
  for (const ControlDescription& row : description.subspan(1)) {
    const std::size_t index = controls_.size();
    val element = build_control(row, index);
    const val& parent = controls_[parents[index]].element;
    parent.call<void>("append", element);
    // The layer that shows a cut text lies over its input.
    if (controls_.back().field) parent.call<void>("append", controls_.back().field->cut_text());
    controls_.back().element = element;
    if (controls_.back().field) fields_[row.field.index()] = controls_.back().field.get();
  }
  tab_order_ = tab_order(description);
  for (const std::size_t index : tab_order_) {
    set_attribute(controls_[index].element, "tabindex", "0");
  }
  note_ = std::make_unique<PriceListNote>(window_);
  menu_ = std::make_unique<FieldMenu>(window_, kFirstMenuLine);
  document()["body"].call<void>("append", stage_);
}

val MainPage::build_control(const ControlDescription& row, std::size_t index) {
  controls_.push_back({&row, val::null(), nullptr});
  const std::string layer = std::to_string(z_index(row.type));
  const auto placed = [&](std::string_view tag, std::string_view css_class) {
    ElementMaker maker(tag, css_class);
    // Events and the focus lead back to the control by its place in the
    // description, not by its name.
    maker.attribute("data-control", row.name)
        .attribute("data-index", std::to_string(index))
        .place(row.left, row.top, row.width, row.height)
        .style("z-index", layer);
    return maker;
  };
  val element = val::null();
  switch (row.type) {
    case ControlType::group_box: {
      element = placed("div", "group")
                    .attribute("role", "group")
                    .attribute("aria-label", row.text)
                    .make();
      element.call<void>("append", ElementMaker("div", "frame").make());
      element.call<void>("append", ElementMaker("span", "caption")
                                       .style("color", css_colour(row.text_colour))
                                       .text(row.text)
                                       .make());
      break;
    }
    case ControlType::label:
      element = placed("div", row.enabled ? "label" : "label disabled")
                    .style("line-height", pixels(row.height))
                    .style("color", css_colour(row.text_colour))
                    .text(row.text)
                    .make();
      break;
    case ControlType::field: {
      const int room = row.width - 2 * (kFieldBorder + kFieldPadding);
      const std::u16string longest = longest_typed_number(row);
      const int height = longest.empty()
                             ? kWindowFontPixels
                             : fitted_figure_height(kWindowFontPixels, room, [&](int tried) {
                                 return text_width(font_of(tried), longest);
                               });
      ElementMaker input = placed("input", "field");
      input.attribute("type", "text")
          .attribute("value", row.text)
          .attribute("aria-label", accessible_name(row))
          .attribute("inputmode", input_mode(row.kind))
          .attribute("autocomplete", "off")
          .attribute("autocapitalize", "off")
          .attribute("autocorrect", "off")
          .attribute("spellcheck", "false")
          .style("color", css_colour(row.text_colour))
          .style("background-color", css_colour(kFieldBackground))
          .style("font-size", pixels(height));
      if (row.kind == InputKind::read_only) input.attribute("readonly", "");
      if (!row.enabled) input.attribute("disabled", "");
      element = input.make();
      // A layer over the text shows it cut with an ellipsis while the field
      // does not have the focus.
      val cut_text = ElementMaker("div", "cut-text")
                         .attribute("aria-hidden", "true")
                         .place(row.left + kFieldBorder, row.top + kFieldBorder,
                                row.width - 2 * kFieldBorder, row.height - 2 * kFieldBorder)
                         .style("line-height", pixels(row.height - 2 * kFieldBorder))
                         .style("font-size", pixels(height))
                         .style("z-index", layer)
                         .make();
      controls_.back().field =
          std::make_unique<FieldInput>(row, element, cut_text, font_of(height), room);
      break;
    }
    case ControlType::button: {
      ElementMaker button = placed("button", "button");
      button.attribute("type", "button")
          .attribute("aria-label", accessible_name(row))
          .style("color", css_colour(row.text_colour));
      if (!row.enabled) button.attribute("disabled", "");
      // The window's one button: the quick clear.
      clear_button_ = index;
      clear_mnemonic_ = mnemonic_letter(row.text);
      if (clear_mnemonic_ != 0) {
        button.attribute("aria-keyshortcuts", std::string("Alt+") + clear_mnemonic_);
      }
      element = button.make();
      set_caption(element, row.text);
      break;
    }
    case ControlType::window:
      throw std::logic_error("the description check lets no second window through");
  }
  return element;
}

void MainPage::bind_fields() {
  FieldStore& fields = calculator_->fields();
  const ScopedHold binding(fields);
  for (Control& control : controls_) {
    if (control.field) control.field->attach(fields, control.row->field.index());
  }
}

void MainPage::receive(int receiver, val event) {
  if (current_page == nullptr) return;
  try {
    current_page->on_event(receiver, event);
  } catch (const std::exception& error) {
    // A fault in one event must not stop the page: the browser's console
    // keeps the word of it.
    val::global("console").call<void>("error", js_text(error.what()));
  }
}

void MainPage::receive_clipboard(int request, val text) {
  if (current_page == nullptr) return;
  try {
    current_page->on_clipboard(request, text);
  } catch (const std::exception& error) {
    val::global("console").call<void>("error", js_text(error.what()));
  }
}

void MainPage::on_event(int receiver, val& event) {
  const std::string type = event["type"].as<std::string>();
  if (receiver == kControls) {
    const auto control =
        control_index_of(event["target"].call<val>("closest", js_text("[data-index]")));
    if (!control) return;
    receiver = static_cast<int>(*control);
  }
  if (receiver == kViewport) {
    if (type == "resize" || type == "orientationchange") fit_to_screen();
    // The window is left for another: its menu closes, the field tidies.
    if (type == "blur" && menu_->is_open()) {
      FieldInput* field = menu_field_;
      close_menu(false);
      if (field != nullptr) field->on_blur(FocusLoss::to_another_window);
    }
    return;
  }
  if (receiver == kDocument) {
    if (type == "keydown") on_key_down(event);
    // A press outside the open menu closes it and gives the focus back to
    // the field, which the press may then move on.
    if (type == "pointerdown" && menu_->is_open() && !menu_->contains(event["target"])) {
      close_menu(true);
    }
    return;
  }
  if (receiver >= kFirstMenuLine) {
    const auto command = menu_->clicked(receiver - kFirstMenuLine);
    if (command && menu_field_ != nullptr) {
      FieldInput& field = *menu_field_;
      close_menu(true);
      run(*command, field);
    }
    return;
  }
  if (receiver < 0 || static_cast<std::size_t>(receiver) >= controls_.size()) return;
  Control& control = controls_[static_cast<std::size_t>(receiver)];
  if (control.field) {
    on_field_event(*control.field, type, event);
  } else if (static_cast<std::size_t>(receiver) == clear_button_ && type == "click") {
    calculator_->quick_clear();
    schedule_descriptions();
  }
}

void MainPage::on_field_event(FieldInput& field, std::string_view type, val& event) {
  if (type == "beforeinput") {
    field.on_before_input(event);
    // The field's own Undo and Redo change it with no input event.
    schedule_descriptions();
  } else if (type == "input") {
    field.on_input(event);
    schedule_descriptions();
  } else if (type == "paste") {
    field.on_paste(event);
  } else if (type == "compositionstart") {
    field.on_composition_start();
  } else if (type == "compositionend") {
    field.on_composition_end(event);
  } else if (type == "focus") {
    field.on_focus(returning_focus_);
    show_working(field);
  } else if (type == "blur") {
    const bool window_active = document().call<bool>("hasFocus");
    field.on_blur(opening_menu_   ? FocusLoss::to_popup_menu
                  : window_active ? FocusLoss::to_another_control
                                  : FocusLoss::to_another_window);
    schedule_descriptions();
  } else if (type == "contextmenu") {
    event.call<void>("preventDefault");
    if (menu_->is_open()) return;
    // Shift+F10 and the menu key are taken at the key; a menu event from
    // the keyboard still names no pointer.
    const int x = event["clientX"].as<int>();
    const int y = event["clientY"].as<int>();
    if (x == 0 && y == 0) {
      open_menu(field, std::nullopt);
    } else {
      open_menu(field, std::pair{x, y});
    }
  } else if (type == "pointerenter") {
    show_working(field);
  }
}

void MainPage::on_key_down(val& event) {
  if (menu_->is_open()) {
    const auto command = menu_->key(event);
    if (command && menu_field_ != nullptr) {
      FieldInput& field = *menu_field_;
      close_menu(true);
      run(*command, field);
    } else if (!menu_->is_open()) {
      close_menu(true);
    }
    return;
  }
  const std::string key = event["key"].as<std::string>();
  const std::string code = event["code"].as<std::string>();
  const bool alt = event["altKey"].as<bool>();
  const bool control = event["ctrlKey"].as<bool>();
  const bool shift = event["shiftKey"].as<bool>();
  const bool meta = event["metaKey"].as<bool>();
  // WebKitGTK names Shift+Tab (GTK's ISO_Left_Tab) only by where it stands:
  // key "Unidentified", code "Tab".
  const bool tab = key == "Tab" || (key == "Unidentified" && code == "Tab");
  if (tab && !alt && !control && !meta) {
    event.call<void>("preventDefault");
    move_focus(shift ? -1 : 1);
    return;
  }
  // Alt+D presses the quick clear wherever the focus is; the browser's own
  // Alt+D (its address bar) does not happen.
  // The letter as typed, or the key where it stands: an Option key types
  // another letter with it.
  const char letter =
      key.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))) : 0;
  const bool mnemonic_key = clear_mnemonic_ != 0 &&
                            (letter == clear_mnemonic_ || event["code"].as<std::string>() ==
                                                              std::string("Key") + clear_mnemonic_);
  if (alt && !control && !shift && !meta && mnemonic_key) {
    event.call<void>("preventDefault");
    click_quick_clear();
    return;
  }
  // Enter, Esc and F1 do nothing: no button is pressed, no help opens.
  if (key == "Enter" || key == "Escape" || key == "F1") {
    event.call<void>("preventDefault");
    return;
  }
  FieldInput* field = focused_field();
  if (field == nullptr) return;
  if (key == "ContextMenu" || (key == "F10" && shift && !alt && !control && !meta)) {
    event.call<void>("preventDefault");
    open_menu(*field, std::nullopt);
    return;
  }
  if (field->on_key_down(event)) schedule_descriptions();
}

void MainPage::on_clipboard(int request, const val& text) {
  const auto found = requests_.find(request);
  if (found == requests_.end()) return;
  const ClipboardRequest asked = found->second;
  requests_.erase(found);
  schedule_descriptions();
  if (asked.command == EditCommand::paste) {
    if (text.isString()) asked.field->paste(text.as<std::u16string>());
    return;
  }
  std::optional<std::string> clipboard;
  if (text.isString()) clipboard = utf8_text(text);
  const PriceListPaste paste = paste_price_list(calculator_->fields(), clipboard);
  FieldInput* at = focused_field();
  note_->show(paste_note(paste), (at != nullptr ? *at : *asked.field).element(), size_.width,
              size_.height);
}

void MainPage::fit_to_screen() {
  // The screen is measured with the stage folded away: on a phone a page
  // wider than the screen widens the viewport it is measured in, and a
  // window fitted to the old, wider screen would keep it that wide.
  set_style(stage_, "width", "0px");
  set_style(stage_, "height", "0px");
  const double screen_width = document()["documentElement"]["clientWidth"].as<double>();
  const double scale = std::min(1.0, screen_width / size_.width);
  set_style(stage_, "width", std::to_string(size_.width * scale) + "px");
  set_style(stage_, "height", std::to_string(size_.height * scale) + "px");
  set_style(window_, "transform", scale < 1.0 ? "scale(" + std::to_string(scale) + ")" : "none");
}

void MainPage::move_focus(int step) {
  if (tab_order_.empty()) return;
  const auto count = static_cast<int>(tab_order_.size());
  const val focused = document()["activeElement"];
  int position = step > 0 ? -1 : count;
  for (int index = 0; index < count; ++index) {
    if (controls_[tab_order_[static_cast<std::size_t>(index)]].element.strictlyEquals(focused)) {
      position = index;
    }
  }
  for (int tried = 0; tried < count; ++tried) {
    position = ((position + step) % count + count) % count;
    const val& next = controls_[tab_order_[static_cast<std::size_t>(position)]].element;
    if (!next["disabled"].as<bool>()) {
      return_focus(next);
      return;
    }
  }
}

void MainPage::return_focus(const val& element) {
  returning_focus_ = true;
  element.call<void>("focus");
  returning_focus_ = false;
}

void MainPage::click_quick_clear() {
  if (clear_button_ == 0 || controls_[clear_button_].element["disabled"].as<bool>()) return;
  calculator_->quick_clear();
  schedule_descriptions();
}

void MainPage::open_menu(FieldInput& field, std::optional<std::pair<int, int>> pointer) {
  const Selection selection = field.live_selection();
  const std::u16string text = field.text();
  const EditMenuContext box{
      .read_only = field.read_only(),
      .can_undo = field.can_undo(),
      .has_selection = !selection.empty(),
      .whole_text_selected =
          selection.start() == 0 && selection.end() == static_cast<int>(text.size()),
      .text_empty = text.empty(),
      // Only a read, which may ask the player's leave, would tell.
      .clipboard_has_text = true,
  };
  // The window's pixels: the page may scale the window down.
  const val place = window_.call<val>("getBoundingClientRect");
  const double scale = place["width"].as<double>() / size_.width;
  int left = 0;
  int top = 0;
  if (pointer) {
    left = static_cast<int>((pointer->first - place["left"].as<double>()) / scale);
    top = static_cast<int>((pointer->second - place["top"].as<double>()) / scale);
  } else {
    // From the keyboard the menu opens at the field's lower left corner, off
    // the text, as the system's edit control opens it.
    const val at = field.element().call<val>("getBoundingClientRect");
    left = static_cast<int>((at["left"].as<double>() - place["left"].as<double>()) / scale);
    top = static_cast<int>((at["bottom"].as<double>() - place["top"].as<double>()) / scale);
  }
  menu_field_ = &field;
  field.element().call<void>("removeAttribute", js_text("title"));
  opening_menu_ = true;
  menu_->open(box, left, top, size_.width, size_.height);
  opening_menu_ = false;
}

void MainPage::close_menu(bool refocus) {
  FieldInput* field = menu_field_;
  menu_->close();
  menu_field_ = nullptr;
  if (refocus && field != nullptr) return_focus(field->element());
}

void MainPage::run(EditCommand command, FieldInput& field) {
  const auto edit = [](std::string_view name) {
    document().call<bool>("execCommand", js_text(name));
  };
  switch (command) {
    case EditCommand::undo:
      field.undo();
      schedule_descriptions();
      break;
    case EditCommand::cut:
      edit("cut");
      break;
    case EditCommand::copy:
      edit("copy");
      break;
    case EditCommand::erase:
      if (!field.live_selection().empty()) edit("delete");
      break;
    case EditCommand::select_all:
      field.element().call<void>("select");
      break;
    case EditCommand::copy_price_list:
      write_clipboard(utf16_of(price_list_text(calculator_->fields(), "\n")));
      break;
    case EditCommand::paste:
    case EditCommand::paste_price_list: {
      const int request = next_request_++;
      requests_.emplace(request, ClipboardRequest{command, &field});
      read_clipboard(request);
      break;
    }
  }
}

void MainPage::show_working(FieldInput& field) {
  const std::string working = field.explanation();
  set_attribute(field.element(), "aria-description", working);
  // No working opens over the open menu or over a paste's note.
  if (menu_->is_open() || note_->shows()) {
    field.element().call<void>("removeAttribute", js_text("title"));
  } else {
    set_attribute(field.element(), "title", working);
  }
}

void MainPage::schedule_descriptions() {
  if (descriptions_scheduled_) return;
  descriptions_scheduled_ = true;
  emscripten_set_timeout(&MainPage::update_descriptions, 0, this);
}

void MainPage::update_descriptions(void* page) {
  auto& self = *static_cast<MainPage*>(page);
  self.descriptions_scheduled_ = false;
  for (const Control& control : self.controls_) {
    if (control.field) {
      set_attribute(control.field->element(), "aria-description", control.field->explanation());
    }
  }
}

FieldInput* MainPage::focused_field() const {
  return field_of(document()["activeElement"]);
}

FieldInput* MainPage::field_of(const val& element) const {
  const auto control = control_index_of(element);
  return control ? controls_[*control].field.get() : nullptr;
}

std::optional<std::size_t> MainPage::control_index_of(const val& element) const {
  if (element.isNull() || element.isUndefined() || !element.instanceof (val::global("Element"))) {
    return std::nullopt;
  }
  const val index = element.call<val>("getAttribute", js_text("data-index"));
  if (!index.isString()) return std::nullopt;
  const std::string text = index.as<std::string>();
  std::size_t control = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), control);
  if (error != std::errc{} || end != text.data() + text.size() || control >= controls_.size()) {
    return std::nullopt;
  }
  return control;
}

}  // namespace abacus
