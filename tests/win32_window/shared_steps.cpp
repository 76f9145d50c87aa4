#include "shared_steps.h"

#include <gtest/gtest.h>

#include "win32_window/field_control.h"
#include "win32_window/wide_text.h"
#include "window_model/price_list.h"

namespace abacus::test {
namespace {

using session::Key;
using session::StepKind;

// The virtual key of each step's key, and the modifiers held.
struct Chord {
  WORD key = 0;
  bool shift = false;
  bool control = false;
  bool extended = false;  // one of the keys the keyboard doubles
};

Chord chord(Key key) {
  switch (key) {
    case Key::backspace:
      return {VK_BACK};
    case Key::erase:
      return {VK_DELETE};
    case Key::home:
      return {VK_HOME};
    case Key::end:
      return {VK_END};
    case Key::left:
      return {VK_LEFT};
    case Key::right:
      return {VK_RIGHT};
    case Key::shift_home:
      return {VK_HOME, true};
    case Key::shift_end:
      return {VK_END, true};
    case Key::shift_left:
      return {VK_LEFT, true};
    case Key::shift_right:
      return {VK_RIGHT, true};
    case Key::select_all:
      return {'A', false, true};
    case Key::cut:
      return {'X', false, true};
    case Key::copy:
      return {'C', false, true};
    case Key::paste:
      return {'V', false, true};
    case Key::undo:
      return {'Z', false, true};
    case Key::redo:
      return {'Z', true, true};
    case Key::tab:
      return {VK_TAB};
    case Key::shift_tab:
      return {VK_TAB, true};
    case Key::enter:
      return {VK_RETURN};
    case Key::keypad_enter:
      return {VK_RETURN, false, false, true};
    case Key::escape:
      return {VK_ESCAPE};
    case Key::f1:
      return {VK_F1};
  }
  return {};
}

void press(WindowDriver& driver, Key key) {
  const Chord keys = chord(key);
  if (keys.extended) {
    driver.send_keys({{keys.key, false, true}, {keys.key, true, true}});
  } else if (keys.shift && keys.control) {
    driver.press(keys.key, {VK_CONTROL, VK_SHIFT});
  } else if (keys.shift) {
    driver.press(keys.key, {VK_SHIFT});
  } else if (keys.control) {
    driver.press(keys.key, {VK_CONTROL});
  } else {
    driver.press(keys.key);
  }
}

WORD key_of(std::string_view character) {
  return static_cast<WORD>(LOBYTE(VkKeyScanW(static_cast<wchar_t>(character.front()))));
}

}  // namespace

void Win32Steps::play(WindowDriver& driver, const session::Step& step) {
  switch (step.kind) {
    case StepKind::click:
      click(driver, step.control);
      return;
    case StepKind::type:
      driver.type(step.text);
      return;
    case StepKind::key:
      press(driver, step.key);
      return;
    case StepKind::alt:
      ASSERT_EQ(step.text.size(), 1U);
      driver.press(key_of(step.text), {VK_MENU});
      return;
    case StepKind::paste:
      driver.paste(step.text);
      return;
    case StepKind::paste_megabyte:
      driver.paste(session::megabyte_text());
      return;
    case StepKind::menu:
      // As Shift+F10 opens it; an entry that is missing or disabled leaves
      // the menu up, and Escape closes it (the window ignores an Escape that
      // comes after the menu has closed).
      if (field_of(GetFocus()) == nullptr) return;
      driver.press_then_press(
          VK_F10, {VK_SHIFT},
          {static_cast<WORD>(session::menu_accelerator(step.command)), VK_ESCAPE});
      return;
    case StepKind::input_method:
      for (const wchar_t unit : to_wide(step.text)) {
        PostMessageW(GetFocus(), WM_IME_CHAR, static_cast<WPARAM>(unit), 1);
      }
      driver.pump();
      return;
    case StepKind::focus:
      driver.focus(step.control);
      return;
    case StepKind::write:
      driver.fields().write(step.control, step.text);
      driver.pump();
      return;
  }
  FAIL() << "a step this interpreter does not know";
}

void Win32Steps::play(WindowDriver& driver, std::span<const session::Step> steps) {
  for (const session::Step& step : steps) {
    play(driver, step);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Clicks beside the centre, left and right in turn, since two clicks in one
// place make a double click; then parks the pointer off the window, so that
// no working's tooltip opens over a field the next click aims at. A price
// list's note may lie over the field for a few seconds: the click waits for
// it to go, as a player would.
void Win32Steps::click(WindowDriver& driver, std::string_view name) {
  const int right_of_centre = left_of_centre_ ? -6 : 6;
  left_of_centre_ = !left_of_centre_;
  HWND control = driver.control(name);
  RECT area;
  GetWindowRect(control, &area);
  const POINT at{(area.left + area.right) / 2 + right_of_centre, (area.top + area.bottom) / 2};
  EXPECT_TRUE(driver.pump_until([&] { return WindowFromPoint(at) == control; },
                                kPriceListNoteMilliseconds + 2000))
      << "something lies over " << name;
  driver.click(name, right_of_centre);
  SetCursorPos(0, 0);
  driver.pump();
}

std::vector<std::string> all_texts(WindowDriver& driver) {
  std::vector<std::string> texts;
  for (FieldIndex field = 0; field < driver.fields().size(); ++field) {
    texts.push_back(driver.fields().read(field));
  }
  return texts;
}

}  // namespace abacus::test
