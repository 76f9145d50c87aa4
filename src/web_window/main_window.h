#pragma once

#include <emscripten/val.h>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cost_model/calculator.h"
#include "cost_model/catalogue.h"
#include "web_window/field_input.h"
#include "web_window/field_menu.h"
#include "web_window/long_press.h"
#include "web_window/page_controls.h"
#include "web_window/page_glue.h"
#include "web_window/price_list_note.h"
#include "window_model/edit_menu.h"
#include "window_model/tab_order.h"
#include "window_model/window_description.h"

namespace abacus {

// The program's one window as a page: the window's controls, which the
// page's own markup holds (page_markup.h), taken over (page_controls.h),
// and the browser's events on them dispatched to the fields, the menu and
// the quick clear. Throws std::runtime_error when the window cannot be
// taken over; start-up turns that into the error box.
//
// One page at a time: the browser's events reach it through one receiver.
class WebMainWindow {
 public:
  explicit WebMainWindow(std::span<const ControlDescription> description = window_description());
  ~WebMainWindow();
  WebMainWindow(const WebMainWindow&) = delete;
  WebMainWindow& operator=(const WebMainWindow&) = delete;

  Calculator& calculator();

 private:
  // A clipboard read under way, for the command that asked for it.
  struct ClipboardRequest {
    EditCommand command;
    FieldInput* field;
  };

  static void receive(Receiver receiver, emscripten::val event);
  static void receive_clipboard(int request, emscripten::val text);
  template <typename Handling>
  static void hand_to_page(Handling handling);

  void on_event(Receiver receiver, emscripten::val& event);
  void on_control_event(std::size_t control, std::string_view type, emscripten::val& event);
  void on_field_event(FieldInput& field, std::string_view type, emscripten::val& event);
  void on_key_down(emscripten::val& event);
  void on_clipboard(int request, const emscripten::val& text);
  // Moves the focus along the tab order, wrapping at either end.
  void move_focus(TabDirection direction);
  // Focuses a field or the button, which then takes its kept selection back.
  void return_focus(const emscripten::val& element);
  void click_quick_clear();
  void open_menu(FieldInput& field, std::optional<std::pair<int, int>> pointer);
  void close_menu(bool refocus);
  void run(EditCommand command, FieldInput& field);
  void show_working(FieldInput& field);
  // Every field's description anew, soon after a change: screen readers and
  // the accessibility tree read them without asking the page.
  void schedule_descriptions();
  static void update_descriptions(void* page);
  FieldInput* focused_field() const;
  // A finger held still on a field opens its menu there, as a right click
  // does: a phone has no right button, and iOS sends no contextmenu.
  void open_menu_held(FieldInput& field, int x, int y);

  std::unique_ptr<PageControls> controls_;
  std::unique_ptr<FieldMenu> menu_;
  FieldInput* menu_field_ = nullptr;
  std::unique_ptr<PriceListNote> note_;
  bool opening_menu_ = false;
  bool returning_focus_ = false;
  bool descriptions_scheduled_ = false;
  int next_request_ = 0;
  std::map<int, ClipboardRequest> requests_;
  std::unique_ptr<Calculator> calculator_;
  LongPressWatch long_press_{
      [this](FieldInput& field, int x, int y) { open_menu_held(field, x, y); }};
};

}  // namespace abacus
