// The damaged descriptions (description_damage_cases.h), run in each program
// that builds from a description: the window model's, where the check
// builds, and each front end's, where the window does.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "window_model/description_damage_cases.h"

namespace abacus {
namespace {

class DamagedDescription : public ::testing::TestWithParam<DescriptionDamageCase> {};

TEST_P(DamagedDescription, IsRefusedAndTheErrorNamesTheFault) {
  const auto rows = damaged_description(GetParam());
  try {
    build_from_description(rows);
    ADD_FAILURE() << "the damaged description was built";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().fault), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedDescription, ::testing::ValuesIn(kDescriptionDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
