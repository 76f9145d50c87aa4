#pragma once

// The steps of a random player session, which a front end plays through its
// real window and the headless reference replays. Texts are UTF-8.

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
  alt_d,
};

enum class StepKind {
  click,           // a left click into the control `target` names (a field or the button)
  type,            // types `text`, one key for each character
  key,             // presses `key`
  paste,           // puts `text` on the clipboard, then presses Ctrl+V
  paste_megabyte,  // puts a 1 MB line of digits on the clipboard, then presses Ctrl+V
  menu,            // opens the focused field's context menu and chooses `target`'s
                   // entry (an EditCommand's number) by its accelerator
};

struct Step {
  StepKind kind = StepKind::key;
  Key key = Key::home;
  int target = 0;
  std::string text;
  friend bool operator==(const Step&, const Step&) = default;
};

// A session as a test's table holds it.
struct ReplayedSession {
  std::string_view name;
  std::vector<Step> steps;
};

// Steps as a table row writes them.
inline Step click(int target) {
  Step step;
  step.kind = StepKind::click;
  step.target = target;
  return step;
}
inline Step type(std::string_view text) {
  Step step;
  step.kind = StepKind::type;
  step.text = text;
  return step;
}
inline Step press(Key key) {
  Step step;
  step.key = key;
  return step;
}
inline Step paste(std::string_view text) {
  Step step;
  step.kind = StepKind::paste;
  step.text = text;
  return step;
}
inline Step paste_megabyte() {
  Step step;
  step.kind = StepKind::paste_megabyte;
  return step;
}
inline Step menu(int command) {
  Step step;
  step.kind = StepKind::menu;
  step.target = command;
  return step;
}

// `click`'s target counts the controls that take the focus, in tab order.

// The names of those controls, in that order.
std::vector<std::string> control_names();

inline void PrintTo(const ReplayedSession& session, std::ostream* out) {
  *out << session.name;
}

// The clipboard's text at the start of every session, which both the window
// and the reference take.
inline constexpr std::string_view kStartingClipboard = "12";

// The text of the 1 MB paste.
const std::string& megabyte_text();

// `count` steps made from `seed`; the same seed makes the same steps.
std::vector<Step> random_steps(std::uint64_t seed, int count);

// The steps as C++ initialisers for a ReplayedSession row, one step a line.
std::string as_table_row(std::string_view name, std::span<const Step> steps);

std::string describe(const Step& step);

// The letter that chooses the menu entry `command` (an EditCommand's number):
// the capital after "&" in its text.
char menu_accelerator(int command);

}  // namespace abacus::session
