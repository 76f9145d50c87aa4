// The page's contract with its tests, kept stable: the window's root element
// has id="window" once the page works; every control carries
// data-control="<its name in window_description()>"; the context menu is an
// element with role="menu" whose entries have role="menuitem"; the price
// list's note has role="tooltip" and data-note.
#include "web_window/main_window.h"

#include <emscripten/eventloop.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "field_model/unicode_text.h"
#include "web_window/page_elements.h"
#include "web_window/page_glue.h"
#include "web_window/page_keys.h"
#include "window_model/price_list.h"
#include "window_model/start_up_fault.h"
#include "window_model/tab_order.h"
#include "window_model/window_keys.h"

namespace abacus {

using emscripten::val;

namespace {

WebMainWindow* current_page = nullptr;

}  // namespace

WebMainWindow::WebMainWindow(std::span<const ControlDescription> description) {
  try {
    controls_ = std::make_unique<PageControls>(description);
    calculator_ = std::make_unique<Calculator>([this](FieldIndex field, const FieldDefinition&) {
      return make_field_input_cell(controls_->field(Field::at(field)));
    });
    controls_->attach(calculator_->fields());
  } catch (...) {
    rethrow_start_up_fault();
  }
  note_ = std::make_unique<PriceListNote>(controls_->window());
  menu_ = std::make_unique<FieldMenu>(controls_->window());
  current_page = this;
  set_page_event_handler(&WebMainWindow::receive);
  set_clipboard_handler(&WebMainWindow::receive_clipboard);
  for (const std::string_view type : {"beforeinput", "input", "compositionstart", "compositionend",
                                      "focus", "blur", "contextmenu", "pointerenter", "click",
                                      "pointerdown", "pointermove", "pointerup", "pointercancel"}) {
    listen_within(controls_->window(), type, {Receiver::Kind::window_controls});
  }
  listen(document(), "keydown", {Receiver::Kind::document});
  listen(document(), "pointerdown", {Receiver::Kind::document});
  for (const std::string_view type : {"resize", "orientationchange", "blur"}) {
    listen(val::global("window"), type, {Receiver::Kind::viewport});
  }
  update_descriptions(this);
  controls_->make_ready();
}

WebMainWindow::~WebMainWindow() {
  long_press_.cancel();
  if (current_page == this) current_page = nullptr;
  set_page_event_handler(nullptr);
  set_clipboard_handler(nullptr);
  // Nothing reaches the store while it goes.
  if (calculator_) calculator_->fields().hold();
}

Calculator& WebMainWindow::calculator() {
  return *calculator_;
}

// Hands what the browser sent to the page. A fault in one event must not stop
// the page: the browser's console keeps the word of it.
template <typename Handling>
void WebMainWindow::hand_to_page(Handling handling) {
  if (current_page == nullptr) return;
  try {
    handling(*current_page);
  } catch (const std::exception& error) {
    val::global("console").call<void>("error", js_text(error.what()));
  }
}

void WebMainWindow::receive(Receiver receiver, val event) {
  hand_to_page([&](WebMainWindow& page) { page.on_event(receiver, event); });
}

void WebMainWindow::receive_clipboard(int request, val text) {
  hand_to_page([&](WebMainWindow& page) { page.on_clipboard(request, text); });
}

void WebMainWindow::on_event(Receiver receiver, val& event) {
  const std::string type = event["type"].as<std::string>();
  switch (receiver.kind) {
    case Receiver::Kind::window_controls: {
      const auto control = controls_->control_index_of(
          event["target"].call<val>("closest", js_text("[data-index]")));
      if (control) on_control_event(*control, type, event);
      return;
    }
    case Receiver::Kind::viewport:
      if (type == "resize" || type == "orientationchange") controls_->fit_to_screen();
      // The window is left for another: its menu closes, the field tidies.
      if (type == "blur" && menu_->is_open()) {
        FieldInput* field = menu_field_;
        close_menu(false);
        if (field != nullptr) field->on_blur(FocusLoss::to_another_window);
      }
      return;
    case Receiver::Kind::document:
      if (type == "keydown") on_key_down(event);
      // A press outside the open menu closes it and gives the focus back to
      // the field, which the press may then move on.
      if (type == "pointerdown" && menu_->is_open() && !menu_->contains(event["target"])) {
        close_menu(true);
      }
      return;
    case Receiver::Kind::menu_line: {
      const auto command = menu_->clicked(receiver.line);
      if (command && menu_field_ != nullptr) {
        FieldInput& field = *menu_field_;
        close_menu(true);
        run(*command, field);
      }
      return;
    }
  }
}

void WebMainWindow::on_control_event(std::size_t control, std::string_view type, val& event) {
  if (FieldInput* field = controls_->field_at(control)) {
    on_field_event(*field, type, event);
  } else if (controls_->is_quick_clear(control) && type == "click") {
    calculator_->quick_clear();
    schedule_descriptions();
  }
}

void WebMainWindow::on_field_event(FieldInput& field, std::string_view type, val& event) {
  if (type == "beforeinput") {
    field.on_before_input(event);
    // The field's own Undo and Redo change it with no input event.
    schedule_descriptions();
  } else if (type == "input") {
    field.on_input(event);
    schedule_descriptions();
  } else if (type == "compositionstart") {
    field.on_composition_start();
  } else if (type == "compositionend") {
    field.on_composition_end(event);
    schedule_descriptions();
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
    // The browser's own long press names the same menu.
    long_press_.cancel();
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
  } else if (type == "pointerdown" && menu_->is_open()) {
    // A press while the menu is open only closes it.
    long_press_.cancel();
  } else if (type.starts_with("pointer")) {
    long_press_.on_pointer(field, type, event);
  }
}

void WebMainWindow::open_menu_held(FieldInput& field, int x, int y) {
  if (menu_->is_open()) return;
  // As a right click does, the press puts the focus in the field first.
  if (focused_field() != &field) field.element().call<void>("focus");
  open_menu(field, std::pair{x, y});
}

void WebMainWindow::on_key_down(val& event) {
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
  switch (window_key_action(key_press(event), controls_->clear_mnemonic())) {
    case WindowKeyAction::focus_next:
      event.call<void>("preventDefault");
      move_focus(TabDirection::forward);
      return;
    case WindowKeyAction::focus_previous:
      event.call<void>("preventDefault");
      move_focus(TabDirection::backward);
      return;
    // Alt+D presses the quick clear wherever the focus is; the browser's own
    // Alt+D (its address bar) does not happen.
    case WindowKeyAction::press_mnemonic:
      event.call<void>("preventDefault");
      click_quick_clear();
      return;
    // No button is pressed, no help opens.
    case WindowKeyAction::ignore:
      event.call<void>("preventDefault");
      return;
    case WindowKeyAction::open_field_menu:
      if (FieldInput* field = focused_field()) {
        event.call<void>("preventDefault");
        open_menu(*field, std::nullopt);
      }
      return;
    case WindowKeyAction::none:
      break;
  }
  FieldInput* field = focused_field();
  if (field == nullptr) return;
  if (field->on_key_down(event)) schedule_descriptions();
}

void WebMainWindow::on_clipboard(int request, const val& text) {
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
  if (text.isString()) clipboard = strict_utf8_of(text.as<std::u16string>());
  const PriceListPaste paste = paste_price_list(calculator_->fields(), clipboard);
  FieldInput* at = focused_field();
  const PixelSize size = controls_->laid_out_size();
  note_->show(paste_note(paste), (at != nullptr ? *at : *asked.field).element(), size.width,
              size.height);
}

void WebMainWindow::move_focus(TabDirection direction) {
  const std::vector<val>& order = controls_->tab_order();
  const val focused = document()["activeElement"];
  std::optional<std::size_t> position;
  for (std::size_t index = 0; index < order.size(); ++index) {
    if (order[index].strictlyEquals(focused)) position = index;
  }
  // A control the page hides takes no focus, as in the windows.
  const auto next = next_in_tab_order(order.size(), position, direction, [&order](std::size_t at) {
    return !order[at]["disabled"].as<bool>() && !order[at]["hidden"].as<bool>();
  });
  if (next) return_focus(order[*next]);
}

void WebMainWindow::return_focus(const val& element) {
  returning_focus_ = true;
  element.call<void>("focus");
  returning_focus_ = false;
}

void WebMainWindow::click_quick_clear() {
  if (!controls_->quick_clear_enabled()) return;
  calculator_->quick_clear();
  schedule_descriptions();
}

void WebMainWindow::open_menu(FieldInput& field, std::optional<std::pair<int, int>> pointer) {
  const Selection selection = field.live_selection();
  const EditMenuContext box = edit_menu_context({
      .read_only = field.read_only(),
      .can_undo = field.can_undo(),
      .selection_anchor = selection.start(),
      .selection_caret = selection.end(),
      .text_length = static_cast<int>(field.text().size()),
      // Only a read, which may ask the player's leave, would tell.
      .clipboard_has_text = true,
  });
  // The window's pixels: the page may scale the window down.
  const PixelSize size = controls_->laid_out_size();
  const val place = controls_->window().call<val>("getBoundingClientRect");
  const double scale = place["width"].as<double>() / size.width;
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
  // The narrow layout is taller than the screen: its menu turns up above
  // the finger where it would run off the screen's bottom, since a touch
  // beside the menu, to scroll, would close it.
  int bottom = size.height;
  if (controls_->narrow_layout()) {
    const double shown = val::global("window")["innerHeight"].as<double>();
    bottom = std::min(bottom, static_cast<int>((shown - place["top"].as<double>()) / scale));
  }
  menu_field_ = &field;
  field.element().call<void>("removeAttribute", js_text("title"));
  opening_menu_ = true;
  menu_->open(box, left, top, size.width, bottom);
  opening_menu_ = false;
}

void WebMainWindow::close_menu(bool refocus) {
  FieldInput* field = menu_field_;
  menu_->close();
  menu_field_ = nullptr;
  if (refocus && field != nullptr) return_focus(field->element());
}

void WebMainWindow::run(EditCommand command, FieldInput& field) {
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

void WebMainWindow::show_working(FieldInput& field) {
  const std::string working = field.explanation();
  set_attribute(field.element(), "aria-description", working);
  // No working opens over the open menu or over a paste's note.
  if (menu_->is_open() || note_->shows()) {
    field.element().call<void>("removeAttribute", js_text("title"));
  } else {
    set_attribute(field.element(), "title", working);
  }
}

void WebMainWindow::schedule_descriptions() {
  if (descriptions_scheduled_) return;
  descriptions_scheduled_ = true;
  emscripten_set_timeout(&WebMainWindow::update_descriptions, 0, this);
}

void WebMainWindow::update_descriptions(void* page) {
  auto& self = *static_cast<WebMainWindow*>(page);
  self.descriptions_scheduled_ = false;
  for (FieldInput* field : self.controls_->fields()) {
    set_attribute(field->element(), "aria-description", field->explanation());
  }
}

FieldInput* WebMainWindow::focused_field() const {
  return controls_->field_of(document()["activeElement"]);
}

}  // namespace abacus
