#pragma once

#include <emscripten/val.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cost_model/calculator.h"
#include "cost_model/catalogue.h"
#include "web_window/field_input.h"
#include "web_window/field_menu.h"
#include "web_window/price_list_note.h"
#include "window_model/edit_menu.h"
#include "window_model/window_description.h"

namespace abacus {

// The program's one window as a page, built from its description by one
// loop: every group box, label, field and the quick-clear button, at its
// place and size in CSS pixels, with the fields' inputs as the cells that
// hold the field texts. The window is centred in the page and scaled down
// to the width of a narrower screen. Throws std::runtime_error when a
// control cannot be built; start-up turns that into the error box.
//
// One page at a time: the browser's events reach it through one receiver.
class MainPage {
 public:
  explicit MainPage(std::span<const ControlDescription> description = window_description());
  ~MainPage();
  MainPage(const MainPage&) = delete;
  MainPage& operator=(const MainPage&) = delete;

  Calculator& calculator();

 private:
  struct Control {
    const ControlDescription* row;
    emscripten::val element;
    std::unique_ptr<FieldInput> field;  // fields only
  };
  // A clipboard read under way, for the command that asked for it.
  struct ClipboardRequest {
    EditCommand command;
    FieldInput* field;
  };

  static void receive(int receiver, emscripten::val event);
  static void receive_clipboard(int request, emscripten::val text);

  void build(std::span<const ControlDescription> description);
  emscripten::val build_control(const ControlDescription& row, std::size_t index);
  void bind_fields();
  void on_event(int receiver, emscripten::val& event);
  void on_field_event(FieldInput& field, std::string_view type, emscripten::val& event);
  void on_key_down(emscripten::val& event);
  void on_clipboard(int request, const emscripten::val& text);
  void fit_to_screen();
  // Moves the focus along the tab order, wrapping at either end.
  void move_focus(int step);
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
  FieldInput* field_of(const emscripten::val& element) const;
  // The control's index in the description, from its data-index.
  std::optional<std::size_t> control_index_of(const emscripten::val& element) const;

  std::vector<Control> controls_;
  std::array<FieldInput*, kCatalogue.size()> fields_{};  // by the field's index
  std::vector<std::size_t> tab_order_;
  emscripten::val stage_;
  emscripten::val window_;
  PixelSize size_;
  std::size_t clear_button_ = 0;  // 0: none
  char clear_mnemonic_ = 0;
  std::unique_ptr<FieldMenu> menu_;
  FieldInput* menu_field_ = nullptr;
  std::unique_ptr<PriceListNote> note_;
  bool opening_menu_ = false;
  bool returning_focus_ = false;
  bool descriptions_scheduled_ = false;
  int next_request_ = 0;
  std::map<int, ClipboardRequest> requests_;
  std::unique_ptr<Calculator> calculator_;
};

}  // namespace abacus
