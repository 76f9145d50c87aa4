/*
 * Turns one reported key press into the window's own action, or none so that the field or toolkit
 * keeps it; the named keys are decided first, and only a key outside them can press the mnemonic.
 */
#include "window_model/window_keys.h"

namespace abacus {

WindowKeyAction window_key_action(const KeyPress& press, char mnemonic) {
  const bool only_shift = !press.control && !press.alt && !press.meta;
  switch (press.key) {
    case NamedKey::tab:
      if (!only_shift) return WindowKeyAction::none;
      return press.shift ? WindowKeyAction::focus_previous : WindowKeyAction::focus_next;
    case NamedKey::enter:
    case NamedKey::escape:
    case NamedKey::f1:
      return WindowKeyAction::ignore;
    case NamedKey::context_menu:
      return WindowKeyAction::open_field_menu;
    case NamedKey::f10:
      // Shift must be the only modifier, so Ctrl+Shift+F10 and a bare F10 are left to the toolkit.
      return press.shift && only_shift ? WindowKeyAction::open_field_menu : WindowKeyAction::none;
    case NamedKey::other:
      break;
  }
  const bool alt_alone = press.alt && !press.control && !press.shift && !press.meta;
  // Either letter may match, so a key whose modifier types another letter still presses the
  // button; a mnemonic of 0 matches nothing, even where a key has no letter and both are 0.
  if (alt_alone && mnemonic != 0 &&
      (press.typed_letter == mnemonic || press.key_letter == mnemonic)) {
    return WindowKeyAction::press_mnemonic;
  }
  return WindowKeyAction::none;
}

}  // namespace abacus
