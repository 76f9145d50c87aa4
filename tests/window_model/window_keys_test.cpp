/*
 * Checks window_key_action against every row of kWindowKeyCases with 'D' as the mnemonic, then
 * checks that a mnemonic of 0 makes Alt presses give none.
 */
#include "window_model/window_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "window_model/window_key_cases.h"

namespace abacus {
namespace {

class WindowKeys : public testing::TestWithParam<WindowKeyCase> {};

TEST_P(WindowKeys, TheWindowTakesItsOwnKeys) {
  EXPECT_EQ(window_key_action(GetParam().press, 'D'), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowKeys, testing::ValuesIn(kWindowKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowKeys, WithoutAMnemonicAltTypesNothingSpecial) {
  // With mnemonic 0, even Alt+D matches nothing.
  EXPECT_EQ(window_key_action({.typed_letter = 'D', .key_letter = 'D', .alt = true}, 0),
            WindowKeyAction::none);
  EXPECT_EQ(window_key_action({.alt = true}, 0), WindowKeyAction::none);
}

}  // namespace
}  // namespace abacus
