#pragma once

namespace abacus {

// The keys the window takes for itself before a field sees them, the same
// under every toolkit. A front end names the key its toolkit reported and
// does what window_key_action says.

enum class NamedKey { tab, enter, escape, f1, f10, context_menu, other };

struct KeyPress {
  NamedKey key = NamedKey::other;
  // The letter in upper case, for Alt and a mnemonic: as typed, and as
  // printed where the key stands. They differ where a modifier (a Mac's
  // Option) types another letter; 0 for none.
  char typed_letter = 0;
  char key_letter = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool meta = false;
};

enum class WindowKeyAction {
  none,             // the field or the toolkit has the key
  focus_next,       // Tab
  focus_previous,   // Shift+Tab
  press_mnemonic,   // Alt and the button's letter: the quick clear
  ignore,           // Enter, Esc and F1: no default button, no help
  open_field_menu,  // the menu key or Shift+F10, where a field has the focus
};

// What the window does with `press`; `mnemonic` is the quick-clear button's
// letter (mnemonic.h), 0 for none. Ctrl+Tab and Alt+Tab are the system's.
WindowKeyAction window_key_action(const KeyPress& press, char mnemonic);

}  // namespace abacus
