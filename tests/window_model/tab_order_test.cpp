/*
 * Checks next_in_tab_order against a table of single Tab and Shift+Tab presses. Each case gives a
 * number of controls, the focused position if any, a direction and the positions that refuse the
 * focus. The test turns that refusing list into a predicate and expects the position where the
 * focus lands, or nothing.
 */
#include "window_model/tab_order.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace abacus {
namespace {

constexpr auto forward = TabDirection::forward;
constexpr auto backward = TabDirection::backward;
// Stands both for no focused control and for a press that sends the focus nowhere.
constexpr std::optional<std::size_t> nothing = std::nullopt;

// One Tab or Shift+Tab: a tab order of `count` controls, where `refusing`
// lists the positions that cannot take the focus (hidden or disabled).
struct TabStepCase {
  std::string_view name;
  std::size_t count;
  // May lie outside 0..count-1; the table expects that to act like no focus, so Tab from position
  // 9 of 5 lands on 0.
  std::optional<std::size_t> focused;
  TabDirection direction;
  std::vector<std::size_t> refusing;
  std::optional<std::size_t> expected;
};

// Traced: 5 controls, focus at 3, forward, with 4 and 0 refusing, skips both across the wrap and
// lands on 1. When the focused control is the only one that accepts, it keeps the focus.
const TabStepCase kTabStepCases[] = {
    {"tab_moves_to_the_next", 5, 1, forward, {}, 2},
    {"shift_tab_moves_to_the_one_before", 5, 3, backward, {}, 2},
    {"tab_on_the_last_wraps_to_the_first", 5, 4, forward, {}, 0},
    {"shift_tab_on_the_first_wraps_to_the_last", 5, 0, backward, {}, 4},
    {"tab_with_nothing_focused_starts_at_the_first", 5, nothing, forward, {}, 0},
    {"shift_tab_with_nothing_focused_starts_at_the_last", 5, nothing, backward, {}, 4},
    {"a_position_outside_the_order_counts_as_nothing", 5, 9, forward, {}, 0},
    {"tab_skips_controls_that_refuse", 5, 1, forward, {2, 3}, 4},
    {"shift_tab_skips_controls_that_refuse", 5, 3, backward, {2, 1}, 0},
    {"the_skip_wraps_too", 5, 3, forward, {4, 0}, 1},
    {"nothing_focused_skips_a_refusing_first", 5, nothing, forward, {0}, 1},
    {"the_only_control_that_can_keeps_the_focus", 5, 2, forward, {0, 1, 3, 4}, 2},
    {"no_control_that_can_moves_nothing", 3, 1, forward, {0, 1, 2}, nothing},
    {"an_empty_order_moves_nothing", 0, nothing, backward, {}, nothing},
};

class TabStep : public testing::TestWithParam<TabStepCase> {};

TEST_P(TabStep, LandsWhereTheWindowSends) {
  const TabStepCase& step = GetParam();
  const auto can_take_focus = [&step](std::size_t position) {
    for (const std::size_t refusing : step.refusing) {
      if (refusing == position) return false;
    }
    return true;
  };
  EXPECT_EQ(next_in_tab_order(step.count, step.focused, step.direction, can_take_focus),
            step.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabStep, testing::ValuesIn(kTabStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
