/*
 * Rules for editing a field's UTF-16 text, free of any toolkit. They filter typed characters by
 * input kind and cut insertions to a GBK length limit. They take a paste's first line, apply an
 * insertion over the selection, and move the caret without stopping inside a surrogate pair.
 * Selection bounds are clamped into the text before use.
 */
#include "window_model/edit_rules.h"

#include "field_model/unicode_text.h"
#include "window_model/gbk_length.h"

namespace abacus {

namespace {

// The selection's bounds, kept within the text.
std::size_t selection_start(const EditState& box) {
  // Each bound is clamped into 0..size: a selection from -3 to 40 in a 10-unit text is read as 0
  // to 10.
  return std::min(static_cast<std::size_t>(std::max(box.selection.start(), 0)), box.text.size());
}

std::size_t selection_end(const EditState& box) {
  return std::min(static_cast<std::size_t>(std::max(box.selection.end(), 0)), box.text.size());
}

// A clipboard may hold half of a surrogate pair (another program's copy of
// a selection that split one); the field's UTF-8 text could not hold it.
std::u16string with_halves_replaced(std::u16string_view text) {
  std::u16string whole(text);
  for (std::size_t index = 0; index < whole.size(); index += character_units(whole, index)) {
    if (is_high_surrogate(whole[index]) || is_low_surrogate(whole[index])) {
      // Only a surrogate that character_units counts as a single unit stands unpaired and becomes
      // U+FFFD; a whole pair is stepped over together.
      if (character_units(whole, index) == 1) whole[index] = u'\uFFFD';
    }
  }
  return whole;
}

}  // namespace

std::u16string typed_characters(InputKind kind, std::u16string_view typed) {
  std::u16string accepted;
  std::size_t index = 0;
  while (index < typed.size()) {
    const std::size_t units = character_units(typed, index);
    if (accepts_character(kind, character_at(typed, index))) {
      accepted.append(typed.substr(index, units));
    }
    index += units;
  }
  return accepted;
}

std::u16string_view fitting_insertion(const EditState& box, std::u16string_view inserted,
                                      int max_length) {
  // A zero or negative limit means no limit, and the insertion passes whole.
  if (max_length <= 0) return inserted;
  // Counted on each side apart: a selection that splits a surrogate pair
  // leaves a half that counts whole.
  const std::u16string_view text = box.text;
  const int kept = gbk_length(text.substr(0, selection_start(box))) +
                   gbk_length(text.substr(selection_end(box)));
  // The insertion gets only the room the text outside the selection leaves: with a limit of 10 and
  // 7 counted outside, gbk_prefix is given 3.
  return gbk_prefix(inserted, max_length - kept);
}

std::u16string_view first_line(std::u16string_view pasted) {
  const std::size_t line_end = pasted.find(u'\n');
  if (line_end == std::u16string_view::npos) return pasted;
  std::u16string_view line = pasted.substr(0, line_end);
  // Only a CR just before the first LF is dropped, so "ab\r\ncd" gives "ab". A text with no LF
  // passes whole.
  if (line.ends_with(u'\r')) line.remove_suffix(1);
  return line;
}

std::u16string typed_insertion(InputKind kind, const EditState& box, std::u16string_view typed,
                               int max_length) {
  return std::u16string(fitting_insertion(box, typed_characters(kind, typed), max_length));
}

std::optional<std::u16string> pasted_insertion(const EditState& box, std::u16string_view clipboard,
                                               int max_length) {
  const std::u16string line = with_halves_replaced(first_line(clipboard));
  const std::u16string_view fits = fitting_insertion(box, line, max_length);
  // There is no value only when nothing would change. With a selection, an empty insertion still
  // deletes it.
  if (fits.empty() && box.selection.empty()) return std::nullopt;
  return std::u16string(fits);
}

EditState with_insertion(const EditState& box, std::u16string_view insertion) {
  const std::size_t start = selection_start(box);
  std::u16string text = box.text;
  text.replace(start, selection_end(box) - start, insertion);
  // The caret lands after the insertion, with nothing selected. For example, "abcd" with 1..3
  // selected and "X" inserted gives "aXd" with the caret at 2.
  const int caret = static_cast<int>(start + insertion.size());
  return {std::move(text), {caret, caret}};
}

int caret_after_write(Selection before, std::u16string_view written) {
  std::size_t caret =
      std::min(static_cast<std::size_t>(std::max(before.start(), 0)), written.size());
  // The old start, clamped to the new text, is kept as the caret. It moves back one unit when it
  // would split a surrogate pair.
  if (caret > 0 && caret < written.size() && is_low_surrogate(written[caret]) &&
      is_high_surrogate(written[caret - 1])) {
    --caret;
  }
  return static_cast<int>(caret);
}

int caret_step_back(std::u16string_view text, int at) {
  if (at <= 0) return 0;
  const auto before = static_cast<std::size_t>(at);
  // The caret steps back over both halves of a pair, otherwise over one unit; at zero or below it
  // stays at zero.
  const bool pair =
      at >= 2 && is_low_surrogate(text[before - 1]) && is_high_surrogate(text[before - 2]);
  return at - (pair ? 2 : 1);
}

int caret_step_on(std::u16string_view text, int at) {
  const int length = static_cast<int>(text.size());
  if (at >= length) return length;
  return at + static_cast<int>(character_units(text, static_cast<std::size_t>(at)));
}

Selection selection_after_caret_key(std::u16string_view text, Selection selection, CaretKey key,
                                    bool shift, bool arrows_stop_at_the_selection) {
  // When arrows stop at the selection, plain Left or Right on a selection goes to its start or end
  // instead of stepping from the cursor.
  const bool to_edge = arrows_stop_at_the_selection && !shift && !selection.empty();
  int to = 0;
  switch (key) {
    case CaretKey::home:
      to = 0;
      break;
    case CaretKey::end:
      to = static_cast<int>(text.size());
      break;
    case CaretKey::left:
      to = to_edge ? selection.start() : caret_step_back(text, selection.cursor);
      break;
    case CaretKey::right:
      to = to_edge ? selection.end() : caret_step_on(text, selection.cursor);
      break;
  }
  // Shift keeps the anchor and moves only the cursor; without Shift the selection collapses at the
  // new place.
  if (shift) return {selection.anchor, to};
  return {to, to};
}

Selection selection_on_return(Selection kept, int text_length) {
  // Both ends are clamped to the current length: anchor 8 and cursor 12 with a length of 10 give 8
  // and 10.
  return {std::min(kept.anchor, text_length), std::min(kept.cursor, text_length)};
}

bool key_types_into_field(bool alt_held) {
  return !alt_held;
}

bool focus_loss_tidies(FocusLoss loss) {
  return loss != FocusLoss::to_popup_menu;
}

}  // namespace abacus
