/*
 * Keeps two stacks of edit states for one field. Undo and redo each pop one stack and push the
 * current state onto the other, and recording a new change empties redo.
 */
#include "window_model/edit_history.h"

#include <utility>

namespace abacus {

namespace {

std::optional<EditState> step(std::vector<EditState>& from, std::vector<EditState>& to,
                              const EditState& current) {
  if (from.empty()) return std::nullopt;
  EditState back = std::move(from.back());
  from.pop_back();
  to.push_back(current);
  return back;
}

}  // namespace

void EditHistory::record(const EditState& before) {
  undone_.push_back(before);
  // A new change starts a fresh branch, so steps undone before it can no longer be redone.
  redone_.clear();
}

void EditHistory::clear() {
  undone_.clear();
  redone_.clear();
}

std::optional<EditState> EditHistory::undo(const EditState& current) {
  return step(undone_, redone_, current);
}

std::optional<EditState> EditHistory::redo(const EditState& current) {
  return step(redone_, undone_, current);
}

}  // namespace abacus
