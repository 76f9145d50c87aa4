#pragma once

// The price list's round trip through the clipboard, as every front end
// runs it against its real window: from a player's state
// (price_list_states.h), copying the table, the quick clear, then pasting
// the table gives back every field's text.
//
// A runner, for each case: builds a fresh window; runs
// price_list_player_steps() as the shared edit cases run their steps
// (shared_edit_cases.h); keeps every text; then chooses 复制全表, presses
// Alt+D, expects some text to differ, chooses 粘贴价格表, and expects every
// text as it kept it.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "window_model/price_list_states.h"
#include "window_model/shared_edit_cases.h"

namespace abacus {

struct PriceListRoundTrip {
  std::string_view name;  // letters, digits and '_' only: a test's name
  unsigned seed;          // of random_player_steps
  int steps;
};

inline void PrintTo(const PriceListRoundTrip& value, std::ostream* out) {
  *out << value.name;
}

inline constexpr PriceListRoundTrip kPriceListRoundTrips[] = {
    {"Seed1", 1, 12}, {"Seed2", 2, 12}, {"Seed3", 3, 12}, {"Seed4", 4, 12},
    {"Seed5", 5, 10}, {"Seed6", 6, 10}, {"Seed7", 7, 10}, {"Seed8", 8, 10},
};

// The player's steps for the state, as the player takes them: a click on
// the field, Ctrl+A and Backspace to empty it, then the text typed; or
// Alt+D. A click on the first field ends them, so that the last field is
// left and tidied. The steps' texts point into `state`.
inline std::vector<session::Step> price_list_player_steps(
    const std::vector<test_support::PlayerStep>& state) {
  std::vector<session::Step> steps;
  for (const test_support::PlayerStep& step : state) {
    if (!step.field) {
      steps.push_back(session::alt("d"));
      continue;
    }
    steps.push_back(session::click(*step.field));
    steps.push_back(session::press(session::Key::select_all));
    steps.push_back(session::press(session::Key::backspace));
    steps.push_back(session::type(step.text));
  }
  steps.push_back(session::click(kPearl));
  return steps;
}

}  // namespace abacus
