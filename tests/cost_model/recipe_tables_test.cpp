/*
 * Checks the fixed recipe, trigger and quick-clear tables against known facts, without running a
 * calculator. Recipes are reached through recipes() and their terms(). The chain test walks each
 * product's ingredients recursively, memoizing lengths and tracking the products on the current
 * path to catch cycles. The clear-order test counts how often each field is written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "cost_model/quick_clear.h"
#include "cost_model/recipes.h"
#include "cost_model/triggers.h"

namespace abacus {
namespace {

using NameSet = std::set<std::string_view>;

// Quantities are doubles, so membership in the allowed set is an exact comparison.
TEST(RecipeTables, QuantitiesAreTheWholeNumbersOfTheTrade) {
  const std::set<double> allowed{1, 2, 3, 5, 10, 20};
  for (const Recipe& recipe : recipes()) {
    // A recipe of one term would only copy or scale an ingredient.
    EXPECT_GE(recipe.terms().size(), 2u) << recipe.product;
    for (const RecipeTerm& term : recipe.terms()) {
      EXPECT_TRUE(allowed.contains(term.quantity)) << recipe.product << " " << term.quantity;
    }
  }
}

// A second recipe for a product would never run: a product is recomputed by
// the first recipe that writes it.
TEST(RecipeTables, EachProductHasOneRecipe) {
  // insert reports false when the product name is already present, which flags a second recipe for
  // it.
  NameSet products;
  for (const Recipe& recipe : recipes()) {
    EXPECT_TRUE(products.insert(recipe.product).second) << recipe.product << " has two recipes";
  }
}

TEST(RecipeTables, SixtyFieldsGoIntoTheRecipes) {
  // cost_triggers holds one entry per field that some recipe reads.
  EXPECT_EQ(cost_triggers().size(), 60u);
}

// The handlers nest once per link of a chain, so the longest chain bounds the
// nesting: five fields, four handlers.
TEST(RecipeTables, RecipesFormAnAcyclicGraphWhoseLongestChainHasFiveFields) {
  // A field with no entry here is a material, whose chain has length 1.
  std::map<std::string_view, const Recipe*> recipe_of;
  for (const Recipe& recipe : recipes()) recipe_of[recipe.product] = &recipe;
  std::map<std::string_view, int> chain_length;  // fields from a material up to the product
  NameSet visiting;
  // The lambda takes itself as self because a lambda cannot name itself. It gives 1 for a material
  // and otherwise one more than its longest ingredient chain: a product of two materials scores 2,
  // and a five-field chain scores 5.
  const auto length = [&](auto&& self, std::string_view field) -> int {
    const auto recipe = recipe_of.find(field);
    if (recipe == recipe_of.end()) return 1;
    if (const auto known = chain_length.find(field); known != chain_length.end()) {
      return known->second;
    }
    // Meeting a product that is already on the current path means the walk has come back to it, so
    // the tables form a cycle.
    EXPECT_TRUE(visiting.insert(field).second) << "cycle through " << field;
    if (visiting.size() > recipes().size()) return 0;
    int longest = 0;
    for (const RecipeTerm& term : recipe->second->terms()) {
      longest = std::max(longest, self(self, term.ingredient));
    }
    // Leaving the path here keeps a product that is reached again along another branch from being
    // taken for a cycle; the memo answers such repeats.
    visiting.erase(field);
    return chain_length[field] = longest + 1;
  };
  int longest = 0;
  for (const Recipe& recipe : recipes())
    longest = std::max(longest, length(length, recipe.product));
  EXPECT_EQ(longest, 5);
  // Both products sit at the end of a longest chain.
  EXPECT_EQ(chain_length["编辑框_特级生命"], 5);
  EXPECT_EQ(chain_length["编辑框_至尊HP"], 5);
}

// Three fields are written twice, so the 88 writes cover 85 distinct fields. The three net-income
// fields never appear in the clear order.
TEST(RecipeTables, ClearOrderNamesEightyFiveFieldsInEightyEightWrites) {
  const auto order = quick_clear_order();
  EXPECT_EQ(order.size(), 88u);
  std::map<std::string_view, int> writes;
  for (std::string_view field : order) ++writes[field];
  EXPECT_EQ(writes.size(), 85u);
  for (const auto& [field, count] : writes) {
    const bool repeated =
        field == "编辑框_上级生命" || field == "编辑框_特级生命" || field == "编辑框_神灵庇佑";
    EXPECT_EQ(count, repeated ? 2 : 1) << field;
  }
  for (std::string_view net : {"编辑框_5实际收益", "编辑框_3实际收益", "编辑框_1实际收益"}) {
    EXPECT_FALSE(writes.contains(net)) << net;
  }
}

}  // namespace
}  // namespace abacus
