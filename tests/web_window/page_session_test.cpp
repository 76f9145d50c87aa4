// The page in Chromium for the session tests that every front end runs
// (tests/window_model/session/front_end_session_test.cpp): real key presses
// and clicks, played by the page server.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "page_channel.h"
#include "session/front_end.h"

namespace abacus::session {
namespace {

// The page server's names of the keys, in the order of Key.
constexpr std::array<std::string_view, 19> kKeyNames = {
    "backspace", "erase",      "home",        "end",        "left", "right", "shift_home",
    "shift_end", "shift_left", "shift_right", "select_all", "cut",  "copy",  "paste",
    "undo",      "redo",       "tab",         "shift_tab",  "alt_d"};
static_assert(kKeyNames.size() == static_cast<std::size_t>(Key::alt_d) + 1);

class PageSessionWindow final : public SessionWindow {
 public:
  void restart() override { web_page::ask("open"); }

  void play(const Step& step) override {
    switch (step.kind) {
      case StepKind::click:
        web_page::ask("click", {control_names_.at(static_cast<std::size_t>(step.target))});
        return;
      case StepKind::type:
        web_page::ask("type", {step.text});
        return;
      case StepKind::key:
        web_page::ask("key", {kKeyNames.at(static_cast<std::size_t>(step.key))});
        return;
      case StepKind::paste:
        web_page::ask("paste", {step.text});
        return;
      case StepKind::paste_megabyte:
        web_page::ask("paste", {megabyte_text()});
        return;
      case StepKind::menu: {
        const char accelerator = menu_accelerator(step.target);
        web_page::ask("menu", {std::string_view(&accelerator, 1)});
        return;
      }
    }
  }

  Snapshot snapshot() override {
    const std::size_t fields = web_page::field_names().size();
    const auto answer = web_page::ask("snapshot");
    Snapshot shown;
    shown.texts.assign(answer.begin(), answer.begin() + static_cast<std::ptrdiff_t>(fields));
    shown.focused = answer.at(fields);
    shown.selection = {std::stoi(answer.at(fields + 1)), std::stoi(answer.at(fields + 2))};
    return shown;
  }

 private:
  const std::vector<std::string> control_names_ = control_names();
};

class PageFrontEnd final : public FrontEnd {
 public:
  std::unique_ptr<SessionWindow> make_window() const override {
    return std::make_unique<PageSessionWindow>();
  }

  // Chromium's buttons keep the focus at an arrow key; its fields put the
  // caret at a selection's edge.
  Toolkit toolkit() const override {
    Toolkit toolkit;
    toolkit.arrows_leave_the_button = false;
    return toolkit;
  }

  // Each step is a round trip through chromedriver: about a minute.
  long random_steps() const override { return 1'000; }

  void between_steps(std::size_t) const override {}
};

}  // namespace

const FrontEnd& front_end() {
  static const PageFrontEnd page;
  return page;
}

}  // namespace abacus::session
