#include "page_steps.h"

#include <gtest/gtest.h>

#include "page_channel.h"
#include "window_model/window_description.h"

namespace abacus::web_page {
namespace {

void press(std::string_view key) {
  ask("key", {key});
}

void write(Field field, std::string_view text) {
  if (ask("write", {field.name(), text}) != std::vector<std::string>{"unsupported"}) return;
  // Without a way in for a test, the empty text is the quick clear's write,
  // which it makes into every field; other texts cannot be written from
  // outside.
  if (!text.empty()) {
    GTEST_SKIP() << "the page lets no test write a text into a field as the program does";
  }
  ask("alt", {"d"});
}

}  // namespace

void run(Field field, const EditStep& step) {
  switch (step.action) {
    case EditAction::type:
      ask("type", {step.text});
      return;
    case EditAction::paste:
      ask("paste", {step.text});
      return;
    case EditAction::program_write:
      write(field, step.text);
      return;
    case EditAction::input_method:
      ask("input_method", {step.text});
      return;
    case EditAction::alt_chord:
      ASSERT_EQ(step.text.size(), 1U);
      ask("alt", {step.text});
      return;
    case EditAction::tab:
      press("tab");
      return;
    case EditAction::shift_tab:
      press("shift_tab");
      return;
    case EditAction::select_all:
      press("select_all");
      return;
    case EditAction::home:
      press("home");
      return;
    case EditAction::backspace:
      press("backspace");
      return;
    case EditAction::forward_delete:
      press("erase");
      return;
    case EditAction::cut:
      press("cut");
      return;
    case EditAction::undo:
      press("undo");
      return;
    case EditAction::enter:
      press("enter");
      return;
    case EditAction::keypad_enter:
      press("keypad_enter");
      return;
    case EditAction::escape:
      press("escape");
      return;
    case EditAction::f1:
      press("f1");
      return;
    case EditAction::focus:
      ask("focus_at_end", {step.field.name()});
      return;
    case EditAction::click_field:
      ask("click", {step.field.name()});
      return;
    case EditAction::click_button:
      ask("click", {kQuickClearButton});
      return;
    case EditAction::copy_table:
      ask("menu", {"B"});
      return;
    case EditAction::paste_table:
      ask("paste_table");
      return;
  }
  FAIL() << "a step this runner does not know";
}

void run(Field field, std::span<const EditStep> steps) {
  for (const EditStep& step : steps) {
    run(field, step);
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
  }
}

std::vector<std::string> all_texts() {
  // The server learns the names at the first call, before any snapshot.
  const std::size_t fields = field_names().size();
  auto shown = ask("snapshot");
  // After the texts: the focused control and the selection.
  shown.resize(fields);
  return shown;
}

std::string focused_control() {
  const std::size_t fields = field_names().size();
  return ask("snapshot").at(fields);
}

}  // namespace abacus::web_page
