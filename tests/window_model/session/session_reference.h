#pragma once

// The window without any toolkit: the calculator with one edit box state per
// field, the focus, the kept selections and the clipboard, moved by the
// window model's edit rules. It replays a session's steps as the real windows
// should take them.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cost_model/calculator.h"
#include "window_model/edit_rules.h"
#include "window_model/session/session_step.h"

namespace abacus::session {

// What may differ between toolkits, and what the reference leaves to them.
struct Toolkit {
  // The line end of a copied price list.
  std::string_view price_list_line_end = "\n";
  // Whether Left and Right (Shift held or not) on the button move the focus
  // back and on as Shift+Tab and Tab do: Qt's buttons do.
  bool arrows_leave_the_button = true;
  // Whether Left and Right without Shift put the caret at the selection's
  // edge, as Qt does on X11; on its offscreen platform they step from the
  // caret.
  bool arrows_stop_at_the_selection = true;
};

// What a window shows: the 88 texts in the calculator's order (UTF-8), the
// control with the focus, and the focused field's caret and selection.
struct Snapshot {
  std::vector<std::string> texts;
  std::string focused;
  Selection selection;
  // False where the window cannot tell which end of the selection the caret
  // is at (the Win32 EDIT's selected text has no width, as a tab has): then
  // only the ends count.
  bool caret_end_shown = true;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class Reference {
 public:
  explicit Reference(Toolkit toolkit = {});
  ~Reference();
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;

  // Replays one step. Where the reference does not decide the outcome (where
  // a click puts the caret, what Ctrl+Z restores) it takes the window's
  // `shown` state after the step, once it has checked that the toolkit kept
  // to what it may do; a reason is returned when it did not.
  std::optional<std::string> replay(const Step& step, const Snapshot& shown);

  Snapshot snapshot() const;

 private:
  struct Box {
    EditState state;
    // Texts the field held since the last program write, for undo.
    std::vector<std::u16string> history;
  };
  class Cell;

  int focused_field() const;  // -1 on the button
  int control_index(std::string_view name) const;
  Box& focused_box();
  void move_focus(int control, bool tabbed);
  void type(std::u16string_view typed);
  void replace_selection(std::u16string_view insertion);
  void erase(bool forward);
  void move_caret(Key key);
  std::optional<std::string> adopt(const Snapshot& shown, bool caret_only);
  void key(Key key, const Snapshot& shown, std::optional<std::string>& fault);
  void menu(int command, const Snapshot& shown, std::optional<std::string>& fault);
  void user_changed(int field);

  Toolkit toolkit_;
  // A deque: the cells keep references to their boxes.
  std::deque<Box> boxes_;
  std::unique_ptr<Calculator> calculator_;
  // The fields' indices in the calculator for each control in tab order;
  // -1 for the button.
  std::vector<int> controls_;
  std::vector<std::string> control_names_;
  int focus_ = 0;
  std::u16string clipboard_;
};

}  // namespace abacus::session
