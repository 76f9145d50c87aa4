#include "shared_steps.h"

#include <gtest/gtest.h>

#include "win32_window/wide_text.h"

namespace abacus::test {
namespace {

WORD key_of(std::string_view character) {
  return static_cast<WORD>(LOBYTE(VkKeyScanW(static_cast<wchar_t>(character.front()))));
}

// Opens the focused field's context menu as Shift+F10 opens it and chooses
// the entry by its accelerator.
void choose_in_menu(WindowDriver& driver, WORD accelerator) {
  driver.press_then_press(VK_F10, {VK_SHIFT}, {accelerator});
}

}  // namespace

void run_step(WindowDriver& driver, Field field, const EditStep& step) {
  switch (step.action) {
    case EditAction::type:
      driver.type(step.text);
      return;
    case EditAction::paste:
      driver.paste(step.text);
      return;
    case EditAction::program_write:
      driver.fields().write(field.index(), step.text);
      driver.pump();
      return;
    case EditAction::input_method:
      for (const wchar_t unit : to_wide(step.text)) {
        PostMessageW(GetFocus(), WM_IME_CHAR, static_cast<WPARAM>(unit), 1);
      }
      driver.pump();
      return;
    case EditAction::alt_chord:
      ASSERT_EQ(step.text.size(), 1U);
      driver.press(key_of(step.text), {VK_MENU});
      return;
    case EditAction::tab:
      driver.press(VK_TAB);
      return;
    case EditAction::shift_tab:
      driver.press(VK_TAB, {VK_SHIFT});
      return;
    case EditAction::select_all:
      driver.press('A', {VK_CONTROL});
      return;
    case EditAction::home:
      driver.press(VK_HOME);
      return;
    case EditAction::backspace:
      driver.press(VK_BACK);
      return;
    case EditAction::forward_delete:
      driver.press(VK_DELETE);
      return;
    case EditAction::cut:
      driver.press('X', {VK_CONTROL});
      return;
    case EditAction::undo:
      driver.press('Z', {VK_CONTROL});
      return;
    case EditAction::enter:
      driver.press(VK_RETURN);
      return;
    case EditAction::keypad_enter:
      driver.send_keys({{VK_RETURN, false, true}, {VK_RETURN, true, true}});
      return;
    case EditAction::escape:
      driver.press(VK_ESCAPE);
      return;
    case EditAction::f1:
      driver.press(VK_F1);
      return;
    case EditAction::focus:
      driver.focus(step.field.name());
      return;
    case EditAction::click_field:
      driver.click(step.field.name());
      return;
    case EditAction::click_button:
      driver.click(kQuickClearButton);
      return;
    case EditAction::copy_table:
      choose_in_menu(driver, 'B');
      return;
    case EditAction::paste_table:
      choose_in_menu(driver, 'J');
      return;
  }
  FAIL() << "a step this runner does not know";
}

void run_steps(WindowDriver& driver, Field field, std::span<const EditStep> steps) {
  for (const EditStep& step : steps) {
    run_step(driver, field, step);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

std::vector<std::string> all_texts(WindowDriver& driver) {
  std::vector<std::string> texts;
  for (FieldIndex field = 0; field < driver.fields().size(); ++field) {
    texts.push_back(driver.fields().read(field));
  }
  return texts;
}

}  // namespace abacus::test
