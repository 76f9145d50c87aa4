// The page in Chromium for the session tests that every front end runs
// (tests/window_model/session/front_end_session_test.cpp), through the
// page's interpreter of the steps (page_steps.h).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "page_channel.h"
#include "page_steps.h"
#include "window_model/session/front_end.h"

namespace abacus::session {
namespace {

class PageSessionWindow final : public SessionWindow {
 public:
  void restart() override { web_page::ask("open"); }

  void play(const Step& step) override { web_page::play(step); }

  Snapshot snapshot() override {
    const std::size_t fields = web_page::field_names().size();
    const auto answer = web_page::ask("snapshot");
    Snapshot shown;
    shown.texts.assign(answer.begin(), answer.begin() + static_cast<std::ptrdiff_t>(fields));
    shown.focused = answer.at(fields);
    shown.selection = {std::stoi(answer.at(fields + 1)), std::stoi(answer.at(fields + 2))};
    return shown;
  }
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
