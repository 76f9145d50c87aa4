#include "page_steps.h"

#include <gtest/gtest.h>

#include "page_channel.h"

namespace abacus::web_page {
namespace {

using session::StepKind;

void write(std::string_view field, std::string_view text) {
  if (ask("write", {field, text}) != std::vector<std::string>{"unsupported"}) return;
  // Without a way in for a test, the empty text is the quick clear's write,
  // which it makes into every field; other texts cannot be written from
  // outside.
  if (!text.empty()) {
    GTEST_SKIP() << "the page lets no test write a text into a field as the program does";
  }
  ask("alt", {"d"});
}

}  // namespace

void play(const session::Step& step) {
  switch (step.kind) {
    case StepKind::click:
      ask("click", {step.control});
      return;
    case StepKind::type:
      ask("type", {step.text});
      return;
    case StepKind::key:
      // The chord as WebDriver names its keys: the server needs no names of
      // its own.
      ask("key", {session::key_name(step.key).chord});
      return;
    case StepKind::alt:
      ASSERT_EQ(step.text.size(), 1U);
      ask("alt", {step.text});
      return;
    case StepKind::paste:
      ask("paste", {step.text});
      return;
    case StepKind::paste_megabyte:
      ask("paste", {session::megabyte_text()});
      return;
    case StepKind::menu: {
      const char accelerator = session::menu_accelerator(step.command);
      ask("menu", {std::string_view(&accelerator, 1)});
      return;
    }
    case StepKind::input_method:
      ask("input_method", {step.text});
      return;
    case StepKind::focus:
      ask("focus_at_end", {step.control});
      return;
    case StepKind::write:
      write(step.control, step.text);
      return;
  }
  FAIL() << "a step this interpreter does not know";
}

void play(std::span<const session::Step> steps) {
  for (const session::Step& step : steps) {
    play(step);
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
