/*
 * Replays a session's steps on a window model that has no toolkit, so that the real window's
 * snapshot after each step can be checked against it. Each field's Box holds the edit state and
 * its undo texts, and the calculator's cells point at these boxes. Program writes therefore land
 * straight in the boxes, while user edits reach the calculator through user_changed. replay sends
 * each step kind to focus moves, typing, keys or the edit menu. Where the window alone decides an
 * outcome, adopt takes the window's state after checking that it is allowed, and returns a reason
 * when it is not.
 */
#include "window_model/session/session_reference.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "field_model/unicode_text.h"
#include "window_model/edit_menu.h"
#include "window_model/edit_rules.h"
#include "window_model/price_list.h"
#include "window_model/tab_order.h"
#include "window_model/window_description.h"

namespace abacus::session {

// The edit box's state is the field's cell, as in the windows: a text the
// program writes moves the caret by the window model's rule.
class Reference::Cell final : public TextCell {
 public:
  explicit Cell(Box& box) : box_(box) {}

  std::string text() const override { return utf8_of(box_.state.text); }

  void set_text(std::string_view text) override {
    box_.state.text = utf16_of(text);
    // The old selection and the new text decide where the caret goes, and the selection collapses
    // there.
    const int caret = caret_after_write(box_.state.selection, box_.state.text);
    box_.state.selection = {caret, caret};
    // A program write leaves only the written text in the history, so Undo can bring back nothing
    // from before the write.
    box_.history.assign(1, box_.state.text);
  }

 private:
  Box& box_;
};

Reference::Reference(Toolkit toolkit)
    : toolkit_(toolkit), clipboard_(utf16_of(kStartingClipboard)) {
  const auto description = window_description();
  // The calculator asks for one cell per field as it builds its fields, so boxes_ grows in the
  // calculator's field order and is indexed by field index throughout.
  calculator_ = std::make_unique<Calculator>([this](FieldIndex, const FieldDefinition&) {
    return std::make_unique<Cell>(boxes_.emplace_back());
  });
  FieldStore& fields = calculator_->fields();
  // controls_ and control_names_ follow the tab order, so focus_ is a position in that order,
  // starting at its first control.
  for (const std::size_t row : tab_order(description)) {
    const ControlDescription& control = description[row];
    controls_.push_back(
        control.type == ControlType::field ? static_cast<int>(fields.index_of(control.name)) : -1);
    control_names_.emplace_back(control.name);
  }
}

Reference::~Reference() = default;

Snapshot Reference::snapshot() const {
  Snapshot shown;
  shown.texts.reserve(boxes_.size());
  for (const Box& box : boxes_) shown.texts.push_back(utf8_of(box.state.text));
  shown.focused = control_names_[static_cast<std::size_t>(focus_)];
  const int field = focused_field();
  // On the button, the snapshot's selection keeps its default value.
  if (field >= 0) shown.selection = boxes_[static_cast<std::size_t>(field)].state.selection;
  return shown;
}

int Reference::focused_field() const {
  return controls_[static_cast<std::size_t>(focus_)];
}

Reference::Box& Reference::focused_box() {
  return boxes_[static_cast<std::size_t>(focused_field())];
}

void Reference::user_changed(int field) {
  Box& box = boxes_[static_cast<std::size_t>(field)];
  // Only the texts an undo may bring back, so that the reference's own
  // memory stays small over a long session.
  if (box.history.empty() || box.history.back() != box.state.text) {
    box.history.push_back(box.state.text);
  }
  // The calculator hears of the change after the box has it, so any figures it then writes into
  // other fields go through their cells.
  calculator_->fields().user_change(static_cast<FieldIndex>(field), utf8_of(box.state.text));
}

void Reference::move_focus(int control, bool tabbed) {
  // Moving to the control that already has the focus reports no focus loss.
  if (control == focus_) return;
  const int left = focused_field();
  focus_ = control;
  // The loss is reported only after focus_ has moved, and only for a field left behind.
  if (left >= 0) calculator_->fields().focus_lost(static_cast<FieldIndex>(left));
  const int field = focused_field();
  // Only Tab and Shift+Tab reshape the selection here. A click's caret is adopted from the window
  // afterwards, and a focus step puts the caret at the end.
  if (field >= 0 && tabbed) {
    EditState& state = focused_box().state;
    state.selection = selection_on_return(state.selection, static_cast<int>(state.text.size()));
  }
}

// Every replacement is a modification that the field reports, also one that
// leaves the same text ("1" typed over a selected "1"), as the edit boxes do.
void Reference::replace_selection(std::u16string_view insertion) {
  EditState& state = focused_box().state;
  state = with_insertion(state, insertion);
  user_changed(focused_field());
}

void Reference::type(std::u16string_view typed) {
  const int field = focused_field();
  if (field < 0) return;
  const FieldDefinition& definition =
      calculator_->fields().definition(static_cast<FieldIndex>(field));
  if (definition.kind == InputKind::read_only) return;
  std::size_t index = 0;
  // The text goes in one character at a time: character_units gives 2 for a surrogate pair. Each
  // character is filtered against the field's kind, current state and length limit. An empty
  // insertion means the character is refused and no change is reported; every accepted character
  // is its own change.
  while (index < typed.size()) {
    const std::size_t units = character_units(typed, index);
    const std::u16string insertion = typed_insertion(
        definition.kind, focused_box().state, typed.substr(index, units), definition.max_length);
    if (!insertion.empty()) replace_selection(insertion);
    index += units;
  }
}

void Reference::erase(bool forward) {
  EditState& state = focused_box().state;
  // With a selection, Backspace and Delete both just remove it.
  if (!state.selection.empty()) {
    replace_selection(u"");
    return;
  }
  const auto caret = static_cast<std::size_t>(state.selection.cursor);
  if (forward) {
    if (caret >= state.text.size()) return;
    // With no selection, the anchor moves one character away from the caret, and replacing that
    // one-character selection with nothing deletes it. Delete at the end of the text and Backspace
    // at 0 do nothing.
    state.selection.anchor = caret_step_on(state.text, state.selection.cursor);
  } else {
    if (caret == 0) return;
    state.selection.anchor = caret_step_back(state.text, state.selection.cursor);
  }
  replace_selection(u"");
}

void Reference::move_caret(Key key) {
  EditState& state = focused_box().state;
  const bool stop = toolkit_.arrows_stop_at_the_selection;
  const auto move = [&](CaretKey caret_key, bool shift) {
    state.selection =
        selection_after_caret_key(state.text, state.selection, caret_key, shift, stop);
  };
  switch (key) {
    case Key::home:
      return move(CaretKey::home, false);
    case Key::end:
      return move(CaretKey::end, false);
    case Key::left:
      return move(CaretKey::left, false);
    case Key::right:
      return move(CaretKey::right, false);
    case Key::shift_home:
      return move(CaretKey::home, true);
    case Key::shift_end:
      return move(CaretKey::end, true);
    case Key::shift_left:
      return move(CaretKey::left, true);
    case Key::shift_right:
      return move(CaretKey::right, true);
    default:
      return;
  }
}

std::optional<std::string> Reference::adopt(const Snapshot& shown, bool caret_only) {
  const int field = focused_field();
  if (field < 0) return std::nullopt;
  Box& box = focused_box();
  const std::u16string text = utf16_of(shown.texts.at(static_cast<std::size_t>(field)));
  if (caret_only) {
    if (text != box.state.text) return "a click changed the text";
    if (!shown.selection.empty()) return "a click left a selection";
  } else if (std::find(box.history.begin(), box.history.end(), text) == box.history.end()) {
    return "undo brought a text the field never held";
  }
  const int length = static_cast<int>(text.size());
  // This check keeps an adopted selection within the text; for example 0..5 on a four-unit text is
  // refused.
  if (shown.selection.anchor < 0 || shown.selection.cursor < 0 || shown.selection.anchor > length ||
      shown.selection.cursor > length) {
    return "the selection " + std::to_string(shown.selection.anchor) + ".." +
           std::to_string(shown.selection.cursor) + " is outside the text \"" + utf8_of(text) +
           "\"";
  }
  const bool changed = text != box.state.text;
  const bool same_ends = shown.selection.start() == box.state.selection.start() &&
                         shown.selection.end() == box.state.selection.end();
  // When the window cannot show the caret's end and the ends agree, the reference keeps its own
  // direction. With reference {3,1} and shown {1,3}, it keeps {3,1}.
  box.state = {text, !shown.caret_end_shown && same_ends ? box.state.selection : shown.selection};
  // An undo that brings back the same text may report a change or not: the
  // other fields tell which.
  if (changed || (!caret_only && snapshot().texts != shown.texts)) {
    calculator_->fields().user_change(static_cast<FieldIndex>(field), utf8_of(text));
  }
  return std::nullopt;
}

void Reference::key(Key key, const Snapshot& shown, std::optional<std::string>& fault) {
  switch (key) {
    case Key::tab:
    case Key::shift_tab: {
      // Every control of the reference can take the focus.
      const std::optional<std::size_t> next =
          next_in_tab_order(controls_.size(), static_cast<std::size_t>(focus_),
                            key == Key::tab ? TabDirection::forward : TabDirection::backward,
                            [](std::size_t) { return true; });
      if (next) move_focus(static_cast<int>(*next), true);
      return;
    }
    default:
      break;
  }
  const int field = focused_field();
  if (field < 0) {
    // On the button, Left and Right act as Shift+Tab and Tab when the toolkit says so; otherwise
    // keys there do nothing.
    const bool back = key == Key::left || key == Key::shift_left;
    const bool on = key == Key::right || key == Key::shift_right;
    if (toolkit_.arrows_leave_the_button && (back || on)) {
      Reference::key(back ? Key::shift_tab : Key::tab, shown, fault);
    }
    return;
  }
  const FieldDefinition& definition =
      calculator_->fields().definition(static_cast<FieldIndex>(field));
  const bool read_only = definition.kind == InputKind::read_only;
  EditState& state = focused_box().state;
  // The selected text is taken before the switch because cut's replacement changes the state.
  const std::u16string selected(
      std::u16string_view(state.text)
          .substr(static_cast<std::size_t>(state.selection.start()),
                  static_cast<std::size_t>(state.selection.end() - state.selection.start())));
  switch (key) {
    case Key::backspace:
    case Key::erase:
      if (!read_only) erase(key == Key::erase);
      return;
    case Key::select_all:
      state.selection = {0, static_cast<int>(state.text.size())};
      return;
    case Key::copy:
      // Copying with no selection leaves the clipboard as it was.
      if (!selected.empty()) clipboard_ = selected;
      return;
    case Key::cut:
      if (read_only || selected.empty()) return;
      clipboard_ = selected;
      replace_selection(u"");
      return;
    case Key::paste:
      if (read_only) return;
      // No value from pasted_insertion means the paste is refused, and the field reports no
      // change.
      if (const auto pasted = pasted_insertion(state, clipboard_, definition.max_length)) {
        replace_selection(*pasted);
      }
      return;
    case Key::undo:
    case Key::redo:
      // The window decides what Undo and Redo restore, so its result is adopted. In a read-only
      // field they do nothing.
      if (!read_only) fault = adopt(shown, false);
      return;
    default:
      move_caret(key);
      return;
  }
}

void Reference::menu(int command, const Snapshot& shown, std::optional<std::string>& fault) {
  const int field = focused_field();
  if (field < 0) return;
  const EditMenuEntry& entry = edit_menu_entries()[static_cast<std::size_t>(command)];
  const FieldDefinition& definition =
      calculator_->fields().definition(static_cast<FieldIndex>(field));
  const bool read_only = definition.kind == InputKind::read_only;
  // Entries not offered in this field, or disabled in this state, are ignored just as the window
  // ignores them.
  if (!offered(entry, read_only)) return;
  const EditState& state = focused_box().state;
  const EditMenuContext context{
      .read_only = read_only,
      // Undo takes the window's outcome whether offered or not.
      .can_undo = true,
      .has_selection = !state.selection.empty(),
      .whole_text_selected =
          state.selection.end() - state.selection.start() == static_cast<int>(state.text.size()),
      .text_empty = state.text.empty(),
      .clipboard_has_text = !clipboard_.empty(),
  };
  if (!enabled(entry.command, context)) return;
  switch (entry.command) {
    case EditCommand::undo:
      fault = adopt(shown, false);
      return;
    case EditCommand::cut:
      key(Key::cut, shown, fault);
      return;
    case EditCommand::copy:
      key(Key::copy, shown, fault);
      return;
    case EditCommand::paste:
      key(Key::paste, shown, fault);
      return;
    case EditCommand::erase:
      // Unlike the Delete key, the menu's erase removes only a selection and never one character.
      if (!state.selection.empty()) replace_selection(u"");
      return;
    case EditCommand::select_all:
      key(Key::select_all, shown, fault);
      return;
    case EditCommand::copy_price_list:
      // The line end of the copied list comes from the toolkit.
      clipboard_ = utf16_of(price_list_text(calculator_->fields(), toolkit_.price_list_line_end));
      return;
    case EditCommand::paste_price_list:
      paste_price_list(calculator_->fields(), utf8_of(clipboard_));
      return;
  }
}

std::optional<std::string> Reference::replay(const Step& step, const Snapshot& shown) {
  std::optional<std::string> fault;
  switch (step.kind) {
    case StepKind::click: {
      move_focus(control_index(step.control), false);
      if (focused_field() < 0) {
        // A click on the button clears the fields; a click in a field has its caret adopted from
        // the window.
        calculator_->quick_clear();
      } else {
        fault = adopt(shown, true);
      }
      break;
    }
    case StepKind::type:
    case StepKind::input_method:
      type(utf16_of(step.text));
      break;
    case StepKind::key:
      key(step.key, shown, fault);
      break;
    case StepKind::alt:
      // Alt+D is the button's mnemonic; other chords do nothing.
      if (step.text == "d") calculator_->quick_clear();
      break;
    case StepKind::paste:
      clipboard_ = utf16_of(step.text);
      key(Key::paste, shown, fault);
      break;
    case StepKind::paste_megabyte:
      // A megabyte paste uses the same paste rules as any other, including the field's length
      // limit.
      clipboard_ = utf16_of(megabyte_text());
      key(Key::paste, shown, fault);
      break;
    case StepKind::menu:
      menu(step.command, shown, fault);
      break;
    case StepKind::focus:
      move_focus(control_index(step.control), false);
      if (focused_field() >= 0) {
        EditState& state = focused_box().state;
        const int end = static_cast<int>(state.text.size());
        // A focus step moves the focus without Tab, so the caret goes to the end of the text here.
        state.selection = {end, end};
      }
      break;
    case StepKind::write:
      // A write step is a program write: it reaches the box through Cell::set_text and empties the
      // undo history.
      calculator_->fields().write(calculator_->fields().index_of(step.control), step.text);
      break;
  }
  return fault;
}

int Reference::control_index(std::string_view name) const {
  const auto found = std::find(control_names_.begin(), control_names_.end(), name);
  // A step naming an unknown control throws rather than replaying against the wrong one.
  if (found == control_names_.end()) throw std::invalid_argument("no control " + std::string(name));
  return static_cast<int>(found - control_names_.begin());
}

}  // namespace abacus::session
