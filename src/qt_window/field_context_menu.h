#pragma once

class QMenu;

namespace abacus {

class FieldEdit;

// The edit box's context menu, built from the window model's entries with
// the program's own actions: its paste is the box's length-limited paste,
// whatever language or version Qt has; its last two entries copy and paste
// the whole window's price list. The caller owns the menu.
QMenu* make_field_context_menu(FieldEdit& edit);

}  // namespace abacus
