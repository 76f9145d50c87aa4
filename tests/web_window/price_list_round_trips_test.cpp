// The price list's round trips that every front end shares (window_model's
// price_list_round_trips.h), in the page in Chromium: the player's state
// typed in, 复制全表, Alt+D, 粘贴价格表 through the X clipboard.

#include <gtest/gtest.h>

#include <string>

#include "page_channel.h"
#include "page_steps.h"
#include "window_model/price_list_round_trips.h"

namespace abacus {
namespace {

class PriceListRoundTrips : public ::testing::TestWithParam<PriceListRoundTrip> {};

TEST_P(PriceListRoundTrips, CopyQuickClearPasteGivesBackEveryText) {
  const auto state = test_support::random_player_steps(GetParam().seed, GetParam().steps);
  web_page::ask("open");
  web_page::play(price_list_player_steps(state));
  if (HasFatalFailure()) return;
  const auto before = web_page::all_texts();
  web_page::play(session::menu(EditCommand::copy_price_list));
  web_page::play(session::alt("d"));
  ASSERT_NE(web_page::all_texts(), before);
  web_page::play(session::menu(EditCommand::paste_price_list));
  EXPECT_EQ(web_page::all_texts(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, PriceListRoundTrips, ::testing::ValuesIn(kPriceListRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
