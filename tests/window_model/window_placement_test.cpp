/*
 * Checks centred_window_position for several screen sizes, and each case shows up in test listings
 * under its name field.
 */
#include "window_model/window_placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace abacus {
namespace {

struct CentringCase {
  const char* name;
  PixelSize screen;
  PixelPoint expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CentringCase& value, std::ostream* out) {
  *out << value.name;
}

class WindowCentring : public ::testing::TestWithParam<CentringCase> {};

TEST_P(WindowCentring, TruncatesTowardZero) {
  EXPECT_EQ(centred_window_position(GetParam().screen), GetParam().expected);
}

// The expected points equal (width - 818) / 2 and (height - 620) / 2, truncated toward zero. For
// example, 1280 gives 462 / 2 = 231, and screens smaller than that give negative positions.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowCentring,
    ::testing::Values(CentringCase{"Xvfb", {1280, 1024}, {231, 202}},
                      CentringCase{"OddWidthAndHeight", {1279, 1023}, {230, 201}},
                      CentringCase{"Laptop", {1366, 768}, {274, 74}},
                      // (817 - 818) / 2 is -0.5: toward zero gives 0, not -1.
                      CentringCase{"OnePixelTooSmall", {817, 619}, {0, 0}},
                      CentringCase{"SmallerThanTheWindow", {640, 480}, {-89, -70}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
