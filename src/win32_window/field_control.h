#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "cost_model/field.h"
#include "field_model/field_store.h"
#include "field_model/input_kind.h"
#include "field_model/text_cell.h"
#include "win32_window/field_accessibility.h"
#include "win32_window/price_list_note.h"
#include "window_model/edit_rules.h"

namespace abacus {

// One field's single-line EDIT control and its binding to the field store.
// The state lives here, reached from the control through its user data,
// which the field's own window procedure sets; the window owns it.
//
// The binding's contract:
//  - a program write (the store's cell) sets the text with SetWindowTextW
//    while `writing` is set, so the EN_CHANGE that the EDIT sends during the
//    call is not taken for the player's; the store then notifies once;
//  - every other EN_CHANGE is a change of the player's and notifies once;
//  - EN_KILLFOCUS tidies the field where focus_loss_tidies says so;
//  - typed characters (WM_CHAR, and input-method results through WM_IME_CHAR)
//    pass the field's filter and its limit in GBK bytes; a paste (WM_PASTE,
//    which Ctrl+V, Shift+Insert and the context menu send) takes the first
//    line of the clipboard, cut to the limit; a character typed with Alt held
//    types nothing; the context menu is the window model's (field_menu.h);
//  - a read-only field takes the focus and shows its caret, and the EDIT's
//    read-only mode refuses every edit;
//  - without the focus, a text wider than the field is drawn cut with an
//    ellipsis (shown_text); with it, the EDIT shows and scrolls the whole.
struct FieldControl {
  InputKind kind = InputKind::read_only;
  int max_length = 0;
  HWND edit = nullptr;
  WNDPROC edit_procedure = nullptr;  // the EDIT's own, which the field's passes messages on to
  HWND tooltip = nullptr;            // the working's tooltip, told of the pointer's moves
  FieldStore* fields = nullptr;      // null until the store is bound, and after the end
  Field field;
  bool writing = false;
  // Nothing has changed the text the EDIT was made with: a write of that
  // same text has nothing to send, not even a message to read it back.
  bool as_created = true;
  std::wstring created_text;
  // An undo may make the EDIT report its change more than once; while it
  // runs the reports are gathered into one.
  int undo_depth = 0;
  bool changed_in_undo = false;
  // What a screen reader hears for the field (field_accessibility.h).
  AccessibleAnnotation accessible;
  // The window's note, where a paste of the price list says what it did.
  PriceListNote* price_list_note = nullptr;
  // Where the focus went when the field last lost it, as WM_KILLFOCUS tells.
  HWND focus_taker = nullptr;
};

// Creates the EDIT control of `field` as a child of `parent`, at `area`,
// with its initial text; it shows when its parent does. Returns null when
// the system refuses.
HWND create_field_control(FieldControl& field, HWND parent, int control_id,
                          const std::wstring& initial_text, const RECT& area);

// Gives the EDIT its field's behaviour: a window procedure of its own in
// front of the EDIT's, found through the user data. Not the common
// controls' subclassing, and no tooltip subclass either: under wine those
// look their subclass up in the server for every message, which slows the
// window's first paint. Done once the EDIT's font and margins are set.
// False when the system refuses.
bool attach_field_control(FieldControl& field);

// What the parent does with an EDIT notification (the high word of a
// WM_COMMAND's wParam) from this field.
void on_field_notification(FieldControl& field, WORD notification);

// The field state of an EDIT made by create_field_control, or null.
FieldControl* field_of(HWND control);

// The field store's cell for the field: the EDIT control itself.
std::unique_ptr<TextCell> make_field_cell(FieldControl& field);

// The text as the field draws it: the whole text, except that without the
// focus a text wider than the field is cut and ends in an ellipsis
// (shown_field_text.h), so that no figure reads as a shorter one.
std::u16string shown_text(HWND edit);

// The EDIT's text and selection, as the edit-box rules take them.
EditState edit_state(HWND edit);

}  // namespace abacus
