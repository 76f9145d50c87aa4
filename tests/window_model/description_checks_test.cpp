#include "window_model/description_checks.h"

#include <gtest/gtest.h>

#include <span>

#include "window_model/description_damage_cases.h"

namespace abacus {
namespace {

TEST(DescriptionChecks, TheWindowsDescriptionPasses) {
  EXPECT_NO_THROW(check_window_description(window_description()));
}

}  // namespace

// The damaged descriptions (description_damage_test.cpp) meet the check
// itself here.
void build_from_description(std::span<const ControlDescription> rows) {
  check_window_description(rows);
}

}  // namespace abacus
