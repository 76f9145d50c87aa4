#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "win32_window/main_window.h"
#include "window_model/window_description.h"

namespace abacus::test {

// A key going down or coming up; an extended key is one of the keys that
// the keyboard doubles, such as the keypad's Enter.
struct KeyEvent {
  WORD key;
  bool up = false;
  bool extended = false;
};

// The real window, shown and in the foreground, driven as a player drives
// it: keys and clicks go in through SendInput and come out of the thread's
// queue through the program's own dispatch (the message loop's), never
// through a handler called by hand. Texts are read back with GetWindowTextW.
class WindowDriver {
 public:
  explicit WindowDriver(std::span<const ControlDescription> description = window_description());
  ~WindowDriver();

  Win32MainWindow& window();
  FieldStore& fields();
  HWND control(std::string_view name) const;
  std::string text(std::string_view name) const;
  // The name of the control that has the keyboard focus, or "".
  std::string focused_name() const;

  // The focus into the control as a program puts it, caret at the end.
  void focus(std::string_view name);
  // Types the text character by character (each a key of its own).
  void type(std::string_view text);
  // Sends the key events at once, in this order, with no pause between them,
  // then dispatches what they bring.
  void send_keys(const std::vector<KeyEvent>& events);
  // Presses a virtual key with the given modifier keys held.
  void press(WORD key, std::initializer_list<WORD> held = {});
  // Puts the text on the clipboard and presses Ctrl+V.
  void paste(std::string_view text);
  // A left click at the centre of the control, or that many pixels right of
  // it (left, when negative).
  void click(std::string_view name, int right_of_centre = 0);
  // A right click at the centre of the control, then the keys, all queued
  // at once: the keys reach the context menu that the click opens.
  void right_click_then_press(std::string_view name, std::initializer_list<WORD> keys);
  // Presses the key with the modifiers held, then the keys, all queued at
  // once: the keys reach a menu that the first key opens.
  void press_then_press(WORD key, std::initializer_list<WORD> held,
                        std::initializer_list<WORD> keys);
  // Presses the key with the modifiers held, which opens a menu; `wait`
  // milliseconds later, with the menu up, runs `inspect` with the menu's
  // entries (null when no menu is up) and closes it.
  void press_then_inspect_menu(WORD key, std::initializer_list<WORD> held, UINT wait,
                               const std::function<void(HMENU)>& inspect);
  // Puts the pointer on the control's centre and dispatches what that brings.
  void rest_pointer_on(std::string_view name);
  // Dispatches every message waiting, and those that input just sent brings.
  void pump();
  // Dispatches messages until `done` holds or `milliseconds` pass; whether
  // it held.
  [[nodiscard]] bool pump_until(const std::function<bool()>& done, DWORD milliseconds);

 private:
  std::unique_ptr<Win32MainWindow> window_;
};

// The entries of a menu: their texts, "|" for a separator, "-" before a
// disabled one.
std::vector<std::string> menu_entries(HMENU menu);

// Sets the clipboard's Unicode text.
void set_clipboard_text(std::string_view text);
// The clipboard's Unicode text, "" when it holds none.
std::string clipboard_utf8_text();
void empty_clipboard();

}  // namespace abacus::test
