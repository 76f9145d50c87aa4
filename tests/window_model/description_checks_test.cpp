#include "window_model/description_checks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "window_model/description_damage_cases.h"

namespace abacus {
namespace {

TEST(DescriptionChecks, TheWindowsDescriptionPasses) {
  EXPECT_NO_THROW(check_window_description(window_description()));
}

class DamagedDescription : public ::testing::TestWithParam<DescriptionDamageCase> {};

TEST_P(DamagedDescription, IsFoundAndNamed) {
  const auto rows = damaged_description(GetParam());
  try {
    check_window_description(rows);
    ADD_FAILURE() << "the damaged description passed the check";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().fault), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedDescription, ::testing::ValuesIn(kDescriptionDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
