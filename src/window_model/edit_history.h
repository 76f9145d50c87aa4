#pragma once

#include <optional>
#include <vector>

#include "window_model/edit_rules.h"

namespace abacus {

// One field's own undo and redo, as QLineEdit keeps them: every change the
// player makes is a step, a step undone may be redone until the next change,
// and a text the program writes ends what Undo can bring back. A toolkit
// whose undo is not the field's own (a browser's is the whole page's) keeps
// this one in its place.
class EditHistory {
 public:
  // The box just before a change of the player's.
  void record(const EditState& before);
  // The program wrote the field's text: nothing before it comes back.
  void clear();

  bool can_undo() const { return !undone_.empty(); }
  bool can_redo() const { return !redone_.empty(); }

  // The box that Undo (Redo) brings back in place of `current`, which the
  // other direction then brings back; no value when there is no step.
  std::optional<EditState> undo(const EditState& current);
  std::optional<EditState> redo(const EditState& current);

 private:
  std::vector<EditState> undone_;
  std::vector<EditState> redone_;
};

}  // namespace abacus
