#pragma once

// The steps that the tests take in a window: the shared tables of field
// behaviours (shared_edit_cases.h and the tables beside it) and the random
// player sessions. Each front end plays them with real input through one
// interpreter; the reference (session_reference.h) replays them without any
// toolkit. Texts are UTF-8; controls go by their names in the window
// description. A step is a literal: a table can be constexpr.

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "window_model/edit_menu.h"

namespace abacus::session {

enum class Key {
  backspace,
  erase,  // Delete
  home,
  end,
  left,
  right,
  shift_home,
  shift_end,
  shift_left,
  shift_right,
  select_all,  // Ctrl+A
  cut,         // Ctrl+X
  copy,        // Ctrl+C
  paste,       // Ctrl+V
  undo,        // Ctrl+Z
  redo,        // Ctrl+Shift+Z: Qt's redo; the Win32 EDIT has none
  tab,
  shift_tab,
  enter,
  keypad_enter,
  escape,
  f1,
};

// A key's name in a table row (press(Key::<name>)), and the chord a browser
// is sent for it: the modifiers and the key as WebDriver's Keys names them
// ("SHIFT+HOME"), a character standing for itself ("CONTROL+a").
struct KeyName {
  std::string_view name;
  std::string_view chord;
};

inline constexpr KeyName kKeyNames[] = {
    {"backspace", "BACKSPACE"},
    {"erase", "DELETE"},
    {"home", "HOME"},
    {"end", "END"},
    {"left", "ARROW_LEFT"},
    {"right", "ARROW_RIGHT"},
    {"shift_home", "SHIFT+HOME"},
    {"shift_end", "SHIFT+END"},
    {"shift_left", "SHIFT+ARROW_LEFT"},
    {"shift_right", "SHIFT+ARROW_RIGHT"},
    {"select_all", "CONTROL+a"},
    {"cut", "CONTROL+x"},
    {"copy", "CONTROL+c"},
    {"paste", "CONTROL+v"},
    {"undo", "CONTROL+z"},
    {"redo", "CONTROL+SHIFT+z"},
    {"tab", "TAB"},
    {"shift_tab", "SHIFT+TAB"},
    {"enter", "RETURN"},
    {"keypad_enter", "ENTER"},  // WebDriver's ENTER is the keypad's
    {"escape", "ESCAPE"},
    {"f1", "F1"},
};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::f1) + 1);

constexpr const KeyName& key_name(Key key) {
  return kKeyNames[static_cast<std::size_t>(key)];
}

enum class StepKind {
  click,           // a left click into the control `control` (a field or the button)
  type,            // types `text`, one key for each character
  key,             // presses `key`
  alt,             // presses the one-character key `text` with Alt held
  paste,           // puts `text` on the clipboard, then presses Ctrl+V
  paste_megabyte,  // puts a 1 MB line of digits on the clipboard, then presses Ctrl+V
  menu,            // opens the focused field's context menu and chooses `command`'s
                   // entry (an EditCommand's number) by its accelerator
  input_method,    // an input method commits `text` into the focused field
  focus,           // the focus into `control` as a program puts it, caret at the end
  write,           // the program writes `text` into the field `control` (FieldStore::write)
};

struct Step {
  StepKind kind = StepKind::key;
  Key key = Key::home;
  int command = 0;
  std::string_view control{};
  std::string_view text{};
  friend constexpr bool operator==(const Step&, const Step&) = default;
};

// A session as a test's table holds it.
struct ReplayedSession {
  std::string_view name;
  std::vector<Step> steps;
};

// Steps as a table row writes them. Texts and names are kept by the caller,
// as a literal is.
constexpr Step click(std::string_view control) {
  return {.kind = StepKind::click, .control = control};
}
// The control at that place in the tab order (control_names()).
Step click(int tab_position);
constexpr Step type(std::string_view text) {
  return {.kind = StepKind::type, .text = text};
}
constexpr Step press(Key key) {
  return {.kind = StepKind::key, .key = key};
}
constexpr Step alt(std::string_view character) {
  return {.kind = StepKind::alt, .text = character};
}
constexpr Step paste(std::string_view text) {
  return {.kind = StepKind::paste, .text = text};
}
constexpr Step paste_megabyte() {
  return {.kind = StepKind::paste_megabyte};
}
constexpr Step menu(int command) {
  return {.kind = StepKind::menu, .command = command};
}
constexpr Step menu(EditCommand command) {
  return menu(static_cast<int>(command));
}
constexpr Step input_method(std::string_view text) {
  return {.kind = StepKind::input_method, .text = text};
}
constexpr Step focus(std::string_view control) {
  return {.kind = StepKind::focus, .control = control};
}
constexpr Step write(std::string_view field, std::string_view text) {
  return {.kind = StepKind::write, .control = field, .text = text};
}

// The names of the controls that take the focus, in tab order.
const std::vector<std::string_view>& control_names();

// The place of the named control in the tab order.
int tab_position(std::string_view control);

inline void PrintTo(const ReplayedSession& session, std::ostream* out) {
  *out << session.name;
}

// The clipboard's text at the start of every session, which both the window
// and the reference take.
inline constexpr std::string_view kStartingClipboard = "12";

// The text of the 1 MB paste.
const std::string& megabyte_text();

// `count` steps made from `seed`; the same seed makes the same steps. Their
// texts live as long as the program.
std::vector<Step> random_steps(std::uint64_t seed, int count);

// The steps as C++ initialisers for a ReplayedSession row, one step a line.
std::string as_table_row(std::string_view name, std::span<const Step> steps);

std::string describe(const Step& step);

// The letter that chooses the menu entry `command` (an EditCommand's number):
// the capital after "&" in its text.
char menu_accelerator(int command);

}  // namespace abacus::session
