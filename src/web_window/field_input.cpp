#include "web_window/field_input.h"

#include <cctype>
#include <utility>

#include "cost_model/explanation.h"
#include "field_model/unicode_text.h"
#include "web_window/page_elements.h"
#include "web_window/page_glue.h"
#include "window_model/shown_field_text.h"

namespace abacus {

using emscripten::val;

namespace {

class FieldInputCell final : public TextCell {
 public:
  explicit FieldInputCell(FieldInput& field) : field_(field) {}

  std::string text() const override { return utf8_of(field_.text()); }

  void set_text(std::string_view text) override { field_.show_written_text(utf16_of(text)); }

 private:
  FieldInput& field_;
};

std::u16string event_text(const val& text) {
  return text.isString() ? text.as<std::u16string>() : std::u16string();
}

// A key that would type its text: one character, no Ctrl or Meta chord.
bool types_text(const val& event) {
  const std::u16string key = event_text(event["key"]);
  const bool one_character = key.size() == 1 || (key.size() == 2 && is_high_surrogate(key[0]));
  return one_character && !event["ctrlKey"].as<bool>() && !event["metaKey"].as<bool>();
}

}  // namespace

FieldInput::FieldInput(const ControlDescription& row, val input, val cut_text,
                       std::string figure_font, int room)
    : input_(std::move(input)),
      cut_text_(std::move(cut_text)),
      kind_(row.kind),
      max_length_(row.max_length),
      figure_font_(std::move(figure_font)),
      room_(room) {}

void FieldInput::attach(FieldStore& fields, Field field) {
  fields_ = &fields;
  field_ = field;
}

std::u16string FieldInput::text() const {
  return input_["value"].as<std::u16string>();
}

Selection FieldInput::live_selection() const {
  const int start = input_["selectionStart"].as<int>();
  const int end = input_["selectionEnd"].as<int>();
  if (input_["selectionDirection"].as<std::string>() == "backward") return {end, start};
  return {start, end};
}

EditState FieldInput::live_state() const {
  return {text(), live_selection()};
}

void FieldInput::select(Selection selection) {
  input_.call<void>("setSelectionRange", selection.start(), selection.end(),
                    js_text(selection.cursor < selection.anchor ? "backward" : "forward"));
}

void FieldInput::show_written_text(std::u16string_view text) {
  const int caret = caret_after_write(has_focus_ ? live_selection() : kept_, text);
  input_.set("value", val(std::u16string(text)));
  history_.clear();
  kept_ = {caret, caret};
  // Only a focused input is given a selection: some browsers focus an
  // input whose selection is set.
  if (has_focus_) select(kept_);
  update_cut_text();
}

std::string FieldInput::explanation() const {
  if (fields_ == nullptr) return {};
  return explain_field(*fields_, field_);
}

void FieldInput::paste(std::u16string_view clipboard) {
  if (read_only()) return;
  const auto pasted = pasted_insertion(live_state(), clipboard, max_length_);
  if (pasted) insert_as_player(*pasted);
}

void FieldInput::insert_as_player(std::u16string_view insertion) {
  // The editing command sends no beforeinput, so the undo step is taken here.
  before_edit_ = live_state();
  inserting_ = true;
  const bool inserted = document().call<bool>("execCommand", js_text("insertText"), false,
                                              val(std::u16string(insertion)));
  inserting_ = false;
  if (inserted) return;  // its input event reports the change
  // A browser without the editing command: the same change.
  const EditState box = live_state();
  history_.record(box);
  const EditState after = with_insertion(box, insertion);
  input_.set("value", val(after.text));
  select(after.selection);
  report_change();
}

void FieldInput::report_change() {
  if (fields_ != nullptr) fields_->user_change(field_.index(), utf8_of(text()));
}

void FieldInput::on_before_input(val& event) {
  const std::string type = event["inputType"].as<std::string>();
  // The browser's undo (its Edit menu, a gesture) is the whole page's.
  if (type == "historyUndo" || type == "historyRedo") {
    event.call<void>("preventDefault");
    if (composing_ || read_only()) return;
    if (type == "historyUndo") {
      undo();
    } else {
      redo();
    }
    return;
  }
  if (!composing_) before_edit_ = live_state();
  if (inserting_ || read_only() || composing_) return;
  if (type == "insertText") {
    const std::u16string typed = event_text(event["data"]);
    const std::u16string insertion = typed_insertion(kind_, live_state(), typed, max_length_);
    if (insertion == typed) return;
    event.call<void>("preventDefault");
    if (!insertion.empty()) insert_as_player(insertion);
  } else if (type == "insertFromPaste" || type == "insertFromPasteAsQuotation") {
    // Every paste, Ctrl+V's as the X selection's middle click: here, not at
    // the paste event, which a page that cancels seems to refuse pasting.
    event.call<void>("preventDefault");
    val data = event["dataTransfer"];
    paste(data.isNull() || data.isUndefined()
              ? event_text(event["data"])
              : data.call<val>("getData", js_text("text/plain")).as<std::u16string>());
  } else if (type == "insertFromDrop" || type == "insertLink") {
    event.call<void>("preventDefault");
  }
}

void FieldInput::on_input(const val& event) {
  if (composing_ || event["isComposing"].as<bool>()) return;
  // The composition's own input, which Firefox sends after its end: the
  // end took the result in already, as typed.
  const val type = event["inputType"];
  if (type.isString()) {
    const std::string name = type.as<std::string>();
    if (name == "insertCompositionText" || name == "deleteCompositionText") return;
  }
  history_.record(before_edit_);
  report_change();
}

void FieldInput::undo() {
  if (const auto box = history_.undo(live_state())) restore(*box);
}

void FieldInput::redo() {
  if (const auto box = history_.redo(live_state())) restore(*box);
}

void FieldInput::restore(const EditState& box) {
  input_.set("value", val(box.text));
  if (has_focus_) {
    select(box.selection);
  } else {
    kept_ = box.selection;
  }
  report_change();
  update_cut_text();
}

void FieldInput::on_composition_start() {
  composing_ = true;
  before_composition_ = live_state();
}

void FieldInput::on_composition_end(const val& event) {
  if (!composing_) return;
  composing_ = false;
  if (read_only()) return;
  // The composition showed its text unfiltered; its result goes in as
  // typed, in place of the selection it began with, as one change. The
  // browser has put the result in already; where the field refuses some of
  // it, the field shows what typing would have left. The browser's own
  // input events for the composition are not reported (on_input): some
  // come after its end (Firefox), some before (Chromium).
  const std::u16string insertion =
      typed_insertion(kind_, before_composition_, event_text(event["data"]), max_length_);
  const EditState after =
      insertion.empty() ? before_composition_ : with_insertion(before_composition_, insertion);
  if (text() != after.text) {
    input_.set("value", val(after.text));
    select(after.selection);
  }
  if (after.text == before_composition_.text) return;
  history_.record(before_composition_);
  report_change();
}

bool FieldInput::on_key_down(val& event) {
  const bool alt_held = event["altKey"].as<bool>() && !event["ctrlKey"].as<bool>();
  if (!key_types_into_field(alt_held) && types_text(event)) event.call<void>("preventDefault");
  if (read_only()) move_read_only_caret(event);
  // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z (Cmd on a Mac) go to the field's own
  // history, never to the browser's. The letter as typed, or the key where
  // it stands on a keyboard that types no Latin letter.
  if (event["altKey"].as<bool>()) return false;
  if (!event["ctrlKey"].as<bool>() && !event["metaKey"].as<bool>()) return false;
  const std::string key = event["key"].as<std::string>();
  const std::string code = event["code"].as<std::string>();
  const bool latin = key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]));
  const char letter =
      static_cast<char>(std::toupper(static_cast<unsigned char>(latin              ? key[0]
                                                                : code.size() == 4 ? code[3]
                                                                                   : 0)));
  if (letter != 'Z' && letter != 'Y') return false;
  event.call<void>("preventDefault");
  if (composing_ || read_only()) return false;
  const bool backwards = letter == 'Z' && !event["shiftKey"].as<bool>();
  const std::u16string before = text();
  if (backwards) {
    undo();
  } else {
    redo();
  }
  return text() != before;
}

// A read-only input in a browser has no caret that the arrows move; the
// edit boxes of the other windows have one.
void FieldInput::move_read_only_caret(val& event) {
  if (event["ctrlKey"].as<bool>() || event["altKey"].as<bool>() || event["metaKey"].as<bool>()) {
    return;
  }
  const std::string key = event["key"].as<std::string>();
  if (key != "ArrowLeft" && key != "ArrowRight" && key != "Home" && key != "End") return;
  event.call<void>("preventDefault");
  const CaretKey caret_key = key == "Home"        ? CaretKey::home
                             : key == "End"       ? CaretKey::end
                             : key == "ArrowLeft" ? CaretKey::left
                                                  : CaretKey::right;
  const Selection selection = selection_after_caret_key(text(), live_selection(), caret_key,
                                                        event["shiftKey"].as<bool>(), true);
  select(selection);
}

void FieldInput::on_focus(bool restore) {
  has_focus_ = true;
  if (restore) select(selection_on_return(kept_, static_cast<int>(text().size())));
  update_cut_text();
}

void FieldInput::on_blur(FocusLoss loss) {
  kept_ = live_selection();
  has_focus_ = false;
  if (fields_ != nullptr && focus_loss_tidies(loss)) fields_->focus_lost(field_.index());
  update_cut_text();
}

void FieldInput::update_cut_text() {
  const std::u16string whole = text();
  const std::u16string shown =
      whole.empty() ? whole
                    : shown_field_text(whole, has_focus_, room_, [this](std::u16string_view part) {
                        return text_width(figure_font_, std::u16string(part));
                      });
  const bool cut = shown != whole;
  if (cut) cut_text_.set("textContent", val(shown));
  set_style(cut_text_, "visibility", cut ? "visible" : "hidden");
}

std::unique_ptr<TextCell> make_field_input_cell(FieldInput& field) {
  return std::make_unique<FieldInputCell>(field);
}

}  // namespace abacus
