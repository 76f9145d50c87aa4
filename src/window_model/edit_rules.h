#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "field_model/input_kind.h"

namespace abacus {

// The rules of a field's one-line edit box, the same under every toolkit.
// Texts are UTF-16 and positions count UTF-16 code units from the start, as
// QLineEdit and the Win32 EDIT control both do. A field's limit counts GBK
// bytes (see gbk_length.h); 0 or less means no bound. The limit binds only
// what the player types or pastes: a text the program writes shows whole.

// The caret and the selection: the selection runs between anchor and cursor
// (either may be the greater); anchor == cursor is a plain caret.
struct Selection {
  int anchor = 0;
  int cursor = 0;

  int start() const { return std::min(anchor, cursor); }
  int end() const { return std::max(anchor, cursor); }
  bool empty() const { return anchor == cursor; }
  friend bool operator==(Selection, Selection) = default;
};

// An edit box's text with its selection.
struct EditState {
  std::u16string text;
  Selection selection;
  friend bool operator==(const EditState&, const EditState&) = default;
};

// The characters of `typed` that a field of this kind lets through
// (accepts_character), in order; a surrogate pair is one character.
//   typed_characters(InputKind::integer, u"1.5a") == u"15"
std::u16string typed_characters(InputKind kind, std::u16string_view typed);

// The longest start of `inserted` that fits the limit once it replaces the
// selection of `box`: the bytes of the text outside the selection count, the
// selected ones do not. Never splits a character.
//   box u"1234" with "23" selected, limit 6: fitting_insertion(u"abcdef") == u"abcd"
std::u16string_view fitting_insertion(const EditState& box, std::u16string_view inserted,
                                      int max_length);

// A one-line box takes the first line of a pasted text: up to the first LF,
// without a CR just before it.   first_line(u"12\r\n34") == u"12"
std::u16string_view first_line(std::u16string_view pasted);

// What typing `typed` (a key's text or an input method's result) inserts in
// place of the selection: the kind's characters that fit the limit. Empty
// means the keystroke types nothing and leaves the selection alone.
std::u16string typed_insertion(InputKind kind, const EditState& box, std::u16string_view typed,
                               int max_length);

// What pasting `clipboard` inserts in place of the selection: its first
// line, unfiltered, cut to the limit. Half of a surrogate pair becomes
// U+FFFD. No value when the paste changes nothing (nothing fits and nothing
// is selected): no change is reported then.
std::optional<std::u16string> pasted_insertion(const EditState& box, std::u16string_view clipboard,
                                               int max_length);

// The box after `insertion` replaces its selection: the caret just after the
// inserted text, nothing selected.
EditState with_insertion(const EditState& box, std::u16string_view insertion);

// Where the caret goes when the program writes `written`: where the old
// selection began, but never past the new end nor between the halves of a
// surrogate pair (it goes before the pair); nothing is selected afterwards.
int caret_after_write(Selection before, std::u16string_view written);

// The caret's step over one character, a surrogate pair being one: back
// from `at` before the character that ends there, or on past the one that
// starts there; it stays put at the start or the end.
int caret_step_back(std::u16string_view text, int at);
int caret_step_on(std::u16string_view text, int at);

// The keys that move the caret along a one-line box.
enum class CaretKey { home, end, left, right };

// The selection after a caret key, for a box whose toolkit moves no caret of
// its own (a read-only input in a browser): Home and End go to the ends, an
// arrow steps one character; with Shift only the cursor moves. Where
// `arrows_stop_at_the_selection`, a plain arrow over a selection stops at
// its edge on the arrow's side instead.
Selection selection_after_caret_key(std::u16string_view text, Selection selection, CaretKey key,
                                    bool shift, bool arrows_stop_at_the_selection);

// The selection a box takes back when the focus returns by Tab, Shift+Tab or
// a mnemonic: the one it had when the focus left, cut to its current text.
// (Toolkits select the whole text instead; the field keeps its own.)
Selection selection_on_return(Selection kept, int text_length);

// A key pressed with Alt held types nothing into a field: Alt+D belongs to
// the quick clear and other Alt chords to the window.
bool key_types_into_field(bool alt_held);

// How a field loses the focus.
enum class FocusLoss {
  to_another_control,  // Tab, a click, a mnemonic
  to_another_window,   // the window is deactivated or closes
  to_popup_menu,       // the box's own context menu borrows the focus
};

// Whether that loss tidies the field's text (FieldStore::focus_lost): every
// loss but a popup menu's, which hands the focus straight back.
bool focus_loss_tidies(FocusLoss loss);

}  // namespace abacus
