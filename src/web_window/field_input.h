#pragma once

#include <emscripten/val.h>

#include <memory>
#include <string>
#include <string_view>

#include "cost_model/field.h"
#include "field_model/field_store.h"
#include "field_model/input_kind.h"
#include "field_model/text_cell.h"
#include "window_model/edit_history.h"
#include "window_model/edit_rules.h"
#include "window_model/window_description.h"

namespace abacus {

// The <input> of one field, and the one live copy of its text. It reports
// to the field store every change the player makes and the loss of the
// focus for the tidying. Where the browser's input behaves unlike the edit
// control the calculator was made for, the field makes up the difference by
// the rules of edit_rules.h:
//  - typed characters and an input method's result pass the field's filter
//    and its GBK limit; a paste takes its first line, cut to the limit; text
//    the program writes is never cut (the input has no maxlength);
//  - a key with Alt types nothing; nothing is dropped into a field;
//  - tabbing in keeps the field's own caret and selection;
//  - a text cut at the field's edge ends in an ellipsis while the field
//    does not have the focus (a layer over the input shows it);
//  - Undo and Redo are the field's own (edit_history.h): the browser's undo
//    is the whole page's, and would take typing out of another field.
class FieldInput {
 public:
  // `figure_font` is the CSS font of its figures; `room` the width inside
  // the border and the padding, in CSS pixels.
  FieldInput(const ControlDescription& row, emscripten::val input, emscripten::val cut_text,
             std::string figure_font, int room);

  void attach(FieldStore& fields, Field field);

  const emscripten::val& element() const { return input_; }
  const emscripten::val& cut_text() const { return cut_text_; }
  bool read_only() const { return kind_ == InputKind::read_only; }
  bool has_focus() const { return has_focus_; }
  std::u16string text() const;
  Selection live_selection() const;

  // Shows a text the program wrote, whole, with no report of a player's
  // change. The caret goes where the old selection began.
  void show_written_text(std::u16string_view text);

  // The working behind the figure, made now; empty while detached.
  std::string explanation() const;

  // Inserts the clipboard's text as a paste: its first line, cut to the
  // room the limit leaves.
  void paste(std::u16string_view clipboard);

  // The browser's events on the input.
  void on_before_input(emscripten::val& event);
  void on_input(const emscripten::val& event);
  void on_composition_start();
  void on_composition_end(const emscripten::val& event);
  // True when the key changed the text (Undo or Redo).
  bool on_key_down(emscripten::val& event);
  // `restore`: the focus came back by Tab or from the field's own menu, so
  // the field takes its kept selection back.
  void on_focus(bool restore);
  void on_blur(FocusLoss loss);

  bool can_undo() const { return history_.can_undo(); }
  // The field's own Undo and Redo; nothing happens without a step.
  void undo();
  void redo();

 private:
  EditState live_state() const;
  void select(Selection selection);
  void move_read_only_caret(emscripten::val& event);
  // Inserts in place of the selection as the player's own edit: one change
  // reported, one step for the browser's undo.
  void insert_as_player(std::u16string_view insertion);
  void report_change();
  // Shows a box from the history as the player's change.
  void restore(const EditState& box);
  void update_cut_text();

  emscripten::val input_;
  emscripten::val cut_text_;
  InputKind kind_;
  int max_length_;
  std::string figure_font_;
  int room_;
  FieldStore* fields_ = nullptr;
  Field field_;
  bool has_focus_ = false;
  bool inserting_ = false;
  bool composing_ = false;
  // The box as an input method's composition began: its result replaces
  // what the composition showed meanwhile.
  EditState before_composition_;
  EditHistory history_;
  // The box as the browser's edit under way began: the step it adds.
  EditState before_edit_;
  // The caret and selection while the field does not have the focus.
  Selection kept_;
};

// The field store's cell for a field: the input itself.
std::unique_ptr<TextCell> make_field_input_cell(FieldInput& field);

}  // namespace abacus
