#pragma once

// The page's one interpreter of the steps (session/session_step.h): the
// shared tables' and the random sessions', taken in the page in a browser
// with real key presses, clicks and X clipboard pastes, through the page
// server.

#include <span>
#include <string>
#include <vector>

#include "window_model/session/session_step.h"

namespace abacus::web_page {

// Takes the step. A program's write of a text the page lets no test make
// skips the test (GTEST_SKIP); the caller stops at IsSkipped().
void play(const session::Step& step);

// Takes the steps in order; stops at the first that fails or skips.
void play(std::span<const session::Step> steps);

// Every field's text, in the calculator's order.
std::vector<std::string> all_texts();

// The control that holds the focus: its data-control name, empty for none.
std::string focused_control();

}  // namespace abacus::web_page
