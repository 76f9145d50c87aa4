// What the build puts into the program: its version and the publisher's
// contact number.

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <string_view>

#include "field_model/range_algorithms.h"
#include "given_contact_number.h"
#include "window_model/program_version.h"
#include "window_model/window_description.h"

namespace abacus {
namespace {

// The exact version is checked where it is published: the .exe's version
// record and the .deb's name. Here only its shape, which the version record
// needs: four numbers of at most 16 bits each.
TEST(BuildSettings, TheVersionIsFourSixteenBitNumbersJoinedByDots) {
  std::string_view rest = program_version();
  for (int number = 0; number < 4; ++number) {
    if (number > 0) {
      ASSERT_TRUE(rest.starts_with('.')) << program_version();
      rest.remove_prefix(1);
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    ASSERT_EQ(error, std::errc{}) << program_version();
    EXPECT_LE(value, 65535U) << program_version();
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  }
  EXPECT_TRUE(rest.empty()) << program_version();
}

// The build carries the contact number into the program as a raw string
// literal; CMake writes the same setting for this test as numbers, byte by
// byte, so that a number the literal mangles (scripts/test-contact-number
// gives one full of quotes and backslashes) shows here.
TEST(BuildSettings, TheCreditLineEndsInTheContactNumberTheBuildWasGiven) {
  const std::string given(std::begin(kGivenContactNumber), std::end(kGivenContactNumber) - 1);
  const auto rows = window_description();
  const auto credit = ranges::find(rows, std::string_view("标签84"), &ControlDescription::name);
  ASSERT_NE(credit, rows.end());
  EXPECT_EQ(credit->text, "岚桥出品  联系QQ：" + given);
}

}  // namespace
}  // namespace abacus
