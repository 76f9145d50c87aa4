#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cost_model/calculator.h"
#include "cost_model/catalogue.h"
#include "win32_window/field_accessibility.h"
#include "win32_window/field_control.h"
#include "win32_window/field_fonts.h"
#include "win32_window/price_list_note.h"
#include "win32_window/system_handles.h"
#include "window_model/tab_order.h"
#include "window_model/window_description.h"

namespace abacus {

// The program's one window on Windows, built from its description by one
// loop: the group boxes, labels, EDIT fields and the quick-clear button, each
// a child of the window at its described place scaled to the monitor's DPI,
// so that every notification comes straight to the window. The EDIT
// controls are the cells that hold the field texts. The constructor builds
// the window hidden and throws std::runtime_error when the description is
// faulty or the system refuses a control; start-up turns that into the error
// box.
//
// The window procedure hands each message to one small member function; the
// object is reached from the window, and from the message loop, through
// GWLP_USERDATA.
class Win32MainWindow {
 public:
  explicit Win32MainWindow(std::span<const ControlDescription> description = window_description());
  ~Win32MainWindow();
  Win32MainWindow(const Win32MainWindow&) = delete;
  Win32MainWindow& operator=(const Win32MainWindow&) = delete;

  // Null once the window has been destroyed (closed).
  HWND handle() const;
  // The control of the description's row at `row`, or null past its end.
  HWND control(std::size_t row) const;
  // The control's name, or the empty text.
  std::string_view name_of(HWND control) const;
  Calculator& calculator();
  // The tooltip control that shows a field's working when the pointer rests
  // on it; its text is made only when the control asks for it.
  HWND tooltip() const;
  // The price list's note while it shows, or null.
  HWND price_list_note() const;

  // Centres the window on the whole screen and shows it in its normal state;
  // its activation puts the caret into the first field of the tab order.
  void show_centred();

  // The keys that the window handles before the focused control sees them:
  // Tab and Shift+Tab along the tab positions, Alt+D (the quick clear, the
  // focus stays), and Enter, Esc and F1, which do nothing. True when
  // `message` was one of them and is done with.
  bool handle_window_key(const MSG& message);

  // The window that `window` is, or lies in; null for any other.
  static Win32MainWindow* containing(HWND window);

  // Each control's id is its row's index in the description plus this.
  static constexpr int kFirstControlId = 100;

 private:
  struct Control {
    const ControlDescription* row;
    HWND handle;
  };

  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  void create_window(const ControlDescription& row);
  void create_controls(UINT dpi);
  HWND create_control(const ControlDescription& row, int control_id, const RECT& area);
  void bind_fields();
  void add_tooltips();
  void annotate_controls();
  void choose_window_font(UINT dpi);
  // Where the control lies in the window's client area.
  RECT control_area(const ControlDescription& row, UINT dpi) const;
  const ControlDescription& parent_row(const ControlDescription& row) const;
  void style_control(const Control& control, UINT dpi);
  void size_window(UINT dpi);
  const Control* control_record(HWND control) const;
  void move_focus(TabDirection direction);
  void click_quick_clear();

  void on_command(WPARAM wparam, LPARAM lparam);
  void on_notify(NMHDR& header);
  void on_menu_loop(bool entered);
  LRESULT on_draw_item(const DRAWITEMSTRUCT& item);
  LRESULT on_control_colour(HDC dc, HWND control);
  void on_activate(WPARAM wparam);
  void on_set_focus();
  void on_dpi_changed(UINT dpi, const RECT& suggested);
  void on_destroy();

  ComApartment com_apartment_;  // made first, ended last: outlives every control
  std::span<const ControlDescription> description_;
  std::vector<std::size_t> tab_order_;    // row indices by tab position
  std::vector<Control> controls_;         // by the row's index in the description
  std::vector<std::size_t> parent_rows_;  // by the row's index in the description
  std::array<std::unique_ptr<FieldControl>, kCatalogue.size()> fields_;  // by the field's index
  HWND clear_button_ = nullptr;
  char clear_mnemonic_ = 0;  // the letter Alt presses the button with
  HWND remembered_focus_ = nullptr;
  FieldFonts fonts_;
  int minimum_field_height_ = 0;
  OwnedBrush field_brush_;
  HWND tooltip_ = nullptr;
  std::wstring tooltip_text_;  // the text the tooltip asked for last
  bool menu_open_ = false;
  PriceListNote price_list_note_;
  std::unique_ptr<Calculator> calculator_;
  // Last, so that it goes first: the controls' end still reaches the fields
  // and the calculator, and the fonts and the brush outlive the controls.
  OwnedWindow window_;
};

}  // namespace abacus
