#pragma once

// Window states for the price list's round trip, the same for the core's
// test and each front end's: a list of steps a player takes, each typing a
// text into a field and leaving it, or pressing the quick clear.

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cost_model/catalogue.h"

namespace abacus::test_support {

struct PlayerStep {
  // The field typed into, or none for the quick clear.
  std::optional<Field> field;
  // What the player types there after emptying it: characters the field
  // takes, within its limit, so typing them gives exactly this text.
  std::string text;
};

inline std::string random_price(std::mt19937& random, InputKind kind, int max_length) {
  static constexpr std::string_view kPrices[] = {"",     "0",     "7",      "12",     "3.5",
                                                 "0.25", "99999", "1.2345", "123456", "-4",
                                                 "05",   "2.50",  "1.",     "0.001"};
  std::string text(kPrices[random() % std::size(kPrices)]);
  if (kind == InputKind::integer && text.find('.') != std::string::npos) text.erase(text.find('.'));
  if (max_length > 0 && static_cast<int>(text.size()) > max_length) text.resize(max_length);
  return text;
}

// A state a player reaches from the start: `steps` edits of random fields,
// sometimes a quick clear between them, always at least one product typed
// over and one input of the profit tool set. (Before the tool has run, its
// outputs are blank beside a quantity of 1, which no paste could bring back:
// its outputs are read-only.)
inline std::vector<PlayerStep> random_player_steps(unsigned seed, int steps) {
  std::mt19937 random(seed);
  std::vector<FieldIndex> editable;
  std::vector<FieldIndex> products;
  std::vector<FieldIndex> profit_inputs;
  for (FieldIndex place = 0; place < catalogue().size(); ++place) {
    const CatalogueEntry& entry = catalogue()[place];
    if (entry.kind == InputKind::read_only) continue;
    editable.push_back(place);
    if (entry.role == Role::intermediate_product || entry.role == Role::final_product) {
      products.push_back(place);
    }
    if (entry.role == Role::profit_input) profit_inputs.push_back(place);
  }
  auto step_into = [&random](FieldIndex place) {
    const CatalogueEntry& entry = catalogue()[place];
    std::string text = random_price(random, entry.kind, entry.max_length);
    // Something the product's recipe would not give.
    if (entry.role != Role::material && entry.role != Role::profit_input && text.empty())
      text = "77";
    return PlayerStep{Field::at(place), std::move(text)};
  };
  std::vector<PlayerStep> state;
  state.push_back(step_into(profit_inputs[random() % profit_inputs.size()]));
  for (int step = 0; step < steps; ++step) {
    if (random() % 12 == 0) {
      state.push_back({});
    } else {
      state.push_back(step_into(editable[random() % editable.size()]));
    }
  }
  state.push_back(step_into(products[random() % products.size()]));
  return state;
}

}  // namespace abacus::test_support
