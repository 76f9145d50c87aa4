#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "cost_model/catalogue.h"
#include "cost_model/quick_clear.h"
#include "cost_model/recipes.h"
#include "cost_model/triggers.h"

namespace abacus {
namespace {

using NameSet = std::set<std::string_view>;

TEST(RecipeTables, EveryNameIsACatalogueField) {
  for (const Recipe& recipe : recipes()) {
    EXPECT_NO_THROW(catalogue_entry(recipe.product));
    for (const RecipeTerm& term : recipe.terms()) EXPECT_NO_THROW(catalogue_entry(term.ingredient));
  }
  for (const Trigger& trigger : cost_triggers()) {
    EXPECT_NO_THROW(catalogue_entry(trigger.field));
    for (std::string_view product : trigger.products()) EXPECT_NO_THROW(catalogue_entry(product));
  }
  for (std::string_view field : quick_clear_order()) EXPECT_NO_THROW(catalogue_entry(field));
}

TEST(RecipeTables, QuantitiesAreTheWholeNumbersOfTheTrade) {
  const std::set<double> allowed{1, 2, 3, 5, 10, 20};
  for (const Recipe& recipe : recipes()) {
    EXPECT_GE(recipe.terms().size(), 2u) << recipe.product;
    for (const RecipeTerm& term : recipe.terms()) {
      EXPECT_TRUE(allowed.contains(term.quantity)) << recipe.product << " " << term.quantity;
    }
  }
}

// Each field's list must hold exactly the products whose recipes name it: a
// missing one would leave a product stale, an extra one is wasted work.
TEST(RecipeTables, TriggersAreExactlyTheProductsThatReadEachField) {
  std::map<std::string_view, NameSet> derived;
  for (const Recipe& recipe : recipes()) {
    for (const RecipeTerm& term : recipe.terms()) derived[term.ingredient].insert(recipe.product);
  }
  std::map<std::string_view, NameSet> table;
  for (const Trigger& trigger : cost_triggers()) {
    EXPECT_FALSE(table.contains(trigger.field)) << trigger.field << " listed twice";
    NameSet& products = table[trigger.field];
    for (std::string_view product : trigger.products()) {
      EXPECT_TRUE(products.insert(product).second)
          << trigger.field << " lists " << product << " twice";
    }
  }
  EXPECT_EQ(table, derived);
  EXPECT_EQ(table.size(), 60u);
}

TEST(RecipeTables, TriggersFollowTheCatalogueOrder) {
  std::map<std::string_view, std::size_t> position;
  for (std::size_t index = 0; index < catalogue().size(); ++index) {
    position[catalogue()[index].name] = index;
  }
  const auto triggers = cost_triggers();
  for (std::size_t index = 1; index < triggers.size(); ++index) {
    EXPECT_LT(position[triggers[index - 1].field], position[triggers[index].field])
        << triggers[index].field;
  }
}

// The handlers nest once per link of a chain, so the longest chain bounds the
// nesting: five fields, four handlers.
TEST(RecipeTables, RecipesFormAnAcyclicGraphWhoseLongestChainHasFiveFields) {
  std::map<std::string_view, const Recipe*> recipe_of;
  for (const Recipe& recipe : recipes()) recipe_of[recipe.product] = &recipe;
  std::map<std::string_view, int> chain_length;  // fields from a material up to the product
  NameSet visiting;
  const auto length = [&](auto&& self, std::string_view field) -> int {
    const auto recipe = recipe_of.find(field);
    if (recipe == recipe_of.end()) return 1;
    if (const auto known = chain_length.find(field); known != chain_length.end()) {
      return known->second;
    }
    EXPECT_TRUE(visiting.insert(field).second) << "cycle through " << field;
    if (visiting.size() > recipes().size()) return 0;
    int longest = 0;
    for (const RecipeTerm& term : recipe->second->terms()) {
      longest = std::max(longest, self(self, term.ingredient));
    }
    visiting.erase(field);
    return chain_length[field] = longest + 1;
  };
  int longest = 0;
  for (const Recipe& recipe : recipes())
    longest = std::max(longest, length(length, recipe.product));
  EXPECT_EQ(longest, 5);
  EXPECT_EQ(chain_length["编辑框_特级生命"], 5);
  EXPECT_EQ(chain_length["编辑框_至尊HP"], 5);
}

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
