#pragma once

// The steps of the shared tables (tests/window_model/shared_edit_cases.h),
// taken in the page in Chromium with real key presses, clicks and X
// clipboard pastes, through the page server.

#include <span>
#include <string>
#include <vector>

#include "window_model/shared_edit_cases.h"

namespace abacus::web_page {

// Takes the step; `field` is the case's own field. A program's write of a
// text the page lets no test make skips the test (GTEST_SKIP); the caller
// stops at IsSkipped().
void run(Field field, const EditStep& step);

// Takes the steps in order; stops at the first that fails or skips.
void run(Field field, std::span<const EditStep> steps);

// Every field's text, in the calculator's order.
std::vector<std::string> all_texts();

// The control that holds the focus: its data-control name, empty for none.
std::string focused_control();

}  // namespace abacus::web_page
