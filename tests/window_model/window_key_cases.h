/*
 * Lists key presses, each with the WindowKeyAction that window_key_action should return when the
 * window's mnemonic is 'D', and the parameterized test in window_keys_test.cpp runs every row. Tab
 * moves focus only when pressed alone or with shift. Alt plus D presses the mnemonic only without
 * shift or control. The menu key and shift+F10 open the field menu, and any other press gives
 * none.
 */
#pragma once

#include <string_view>

#include "window_model/window_keys.h"

namespace abacus {

// The window's own keys: each row a key as pressed, with the quick clear's
// mnemonic D, and what the window does with it.
struct WindowKeyCase {
  // Becomes the test's name through the suite's name generator, so it must stay unique and use
  // only letters, digits and underscores.
  std::string_view name;
  // Members left out of a designated initializer take their defaults, so the {} row is a press
  // with no named key and no modifiers.
  KeyPress press;
  WindowKeyAction expected;
};

// The Alt+D rows press the mnemonic when either typed_letter or key_letter is 'D', even when the
// other is 0 or another letter.
inline constexpr WindowKeyCase kWindowKeyCases[] = {
    {"tab", {.key = NamedKey::tab}, WindowKeyAction::focus_next},
    {"shift_tab", {.key = NamedKey::tab, .shift = true}, WindowKeyAction::focus_previous},
    {"control_tab_is_the_systems", {.key = NamedKey::tab, .control = true}, WindowKeyAction::none},
    {"alt_tab_is_the_systems", {.key = NamedKey::tab, .alt = true}, WindowKeyAction::none},
    {"command_tab_is_the_systems", {.key = NamedKey::tab, .meta = true}, WindowKeyAction::none},
    {"alt_d",
     {.typed_letter = 'D', .key_letter = 'D', .alt = true},
     WindowKeyAction::press_mnemonic},
    {"option_d_types_another_letter",
     {.typed_letter = 0, .key_letter = 'D', .alt = true},
     WindowKeyAction::press_mnemonic},
    {"alt_d_on_a_layout_with_d_elsewhere",
     {.typed_letter = 'D', .key_letter = 'E', .alt = true},
     WindowKeyAction::press_mnemonic},
    {"d_alone_is_typing", {.typed_letter = 'D', .key_letter = 'D'}, WindowKeyAction::none},
    {"alt_shift_d",
     {.typed_letter = 'D', .key_letter = 'D', .shift = true, .alt = true},
     WindowKeyAction::none},
    {"control_alt_d",
     {.typed_letter = 'D', .key_letter = 'D', .control = true, .alt = true},
     WindowKeyAction::none},
    {"alt_another_letter",
     {.typed_letter = 'E', .key_letter = 'E', .alt = true},
     WindowKeyAction::none},
    {"enter", {.key = NamedKey::enter}, WindowKeyAction::ignore},
    {"control_enter", {.key = NamedKey::enter, .control = true}, WindowKeyAction::ignore},
    {"escape", {.key = NamedKey::escape}, WindowKeyAction::ignore},
    {"f1", {.key = NamedKey::f1}, WindowKeyAction::ignore},
    {"menu_key", {.key = NamedKey::context_menu}, WindowKeyAction::open_field_menu},
    {"shift_f10", {.key = NamedKey::f10, .shift = true}, WindowKeyAction::open_field_menu},
    {"f10_alone", {.key = NamedKey::f10}, WindowKeyAction::none},
    {"control_shift_f10",
     {.key = NamedKey::f10, .shift = true, .control = true},
     WindowKeyAction::none},
    {"another_key", {}, WindowKeyAction::none},
};

}  // namespace abacus
