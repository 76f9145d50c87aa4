#pragma once

// Sessions that once made a window disagree with the reference, shrunk;
// every front end replays each of them. A random-session test prints a row
// for this table when it finds one.

#include <vector>

#include "window_model/session/session_step.h"

namespace abacus::session {

inline const std::vector<ReplayedSession>& replayed_sessions() {
  static const std::vector<ReplayedSession> sessions = {
      // Every step kind once, so that the table is never empty.
      {"every_step_kind",
       {type("1.5e"), press(Key::shift_home), press(Key::cut), click(3), press(Key::paste),
        paste("8\r\n9"), press(Key::tab), type("魔１"), press(Key::shift_tab), paste_megabyte(),
        press(Key::undo), menu(6), menu(7), alt("d"), click(88)}},
      // An arrow without Shift over a selection: to its edge on X11, a step
      // from the caret offscreen (seed 4).
      {"arrow_steps_from_the_caret", {type("3．-"), press(Key::select_all), press(Key::left)}},
      // Qt's button hands the focus on at an arrow key (seed 11).
      {"arrow_on_the_button", {click(88), press(Key::shift_right), click(88), press(Key::left)}},
      // Typing over a selection reports a change even when the text comes
      // out the same: the profit tool then writes its figures (seed 1011).
      {"same_text_typed_over_a_selection",
       {click(80), press(Key::tab), press(Key::select_all), type("－１1")}},
      // Redoing a paste over a selection left QLineEdit with a selection
      // from -1 (seed 1059): the Qt window's fault, fixed there.
      {"redo_of_a_paste_over_a_selection",
       {type("z.－"), press(Key::shift_left), press(Key::paste), menu(0), press(Key::redo)}},
      // A program write ends what Undo can bring back, also where it
      // writes the empty text into an emptied field, which wine's EDIT kept
      // its undo step through: Undo after the quick clear brought back the
      // deleted "5" (seed 1's long session, step 8096).
      {"undo_after_the_quick_clear_of_an_emptied_field",
       {type("5"), press(Key::backspace), alt("d"), menu(0)}},
      // A pasted tab has no width in wine's EDIT, so the caret's end of a
      // selection of it cannot be seen; only its ends are compared (seed
      // 1's long session without the megabyte pastes, step 10603).
      {"selection_of_a_pasted_tab",
       {type("-E"), paste("数量\t3\r\n未知\t4\r\n"), press(Key::backspace), press(Key::undo),
        press(Key::shift_end)}},
      // Undo belongs to the focused field: Chromium keeps one undo list for
      // the whole page, and Ctrl+Z in a field never typed into took the
      // typing back out of another one, and the focus with it (seed 1).
      {"undo_in_a_field_never_typed_into", {type("3+7"), click(43), press(Key::undo)}},
      // A read-only input in a browser has no caret that the arrows move:
      // Left in the profit tool's figure did nothing (seed 2).
      {"left_in_a_read_only_field", {click(82), type("9x"), click(85), press(Key::left)}},
  };
  return sessions;
}

}  // namespace abacus::session
