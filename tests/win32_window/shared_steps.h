#pragma once

// The steps of the shared tables (tests/window_model/shared_edit_cases.h),
// taken in the Win32 window with real input.

#include <span>
#include <string>
#include <vector>

#include "window_driver.h"
#include "window_model/shared_edit_cases.h"

namespace abacus::test {

// Takes the step; `field` is the case's own field.
void run_step(WindowDriver& driver, Field field, const EditStep& step);
// Takes the steps in order.
void run_steps(WindowDriver& driver, Field field, std::span<const EditStep> steps);

// Every field's text, in the catalogue's order.
std::vector<std::string> all_texts(WindowDriver& driver);

}  // namespace abacus::test
