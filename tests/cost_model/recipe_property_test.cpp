#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "cost_model/calculator.h"
#include "cost_model/catalogue.h"
#include "reference_costs.h"

namespace abacus {
namespace {

using test_support::stale_products;

// Prices as players type or paste them, and texts no price should be.
const std::string_view kTexts[] = {
    "",
    "0",
    "1",
    "12",
    "3.5",
    "-7",
    "0.1",
    "99999",
    "1e400",
    "-1e400",
    "1e-400",
    "4.9e-324",
    "1e308",
    "１２",
    "１２．５",
    "abc",
    "12abc",
    " 5",
    "-0",
    "1.#INF",
    "nan",
    "inf",
    ".",
    "-",
    "1e3",
    "1d2",
    "05",
    "123456789012345678901234567890",
    "0.30000000000000004",
    "\xff\xfe",
    "1,234",
};

std::string random_text(std::mt19937& random) {
  if (random() % 4 == 0) {
    // A number of random digits, point and exponent.
    std::string text = random() % 2 == 0 ? "-" : "";
    text += std::to_string(random() % 2000000);
    text += ".";
    text += std::to_string(random() % 1000);
    if (random() % 3 == 0) {
      text += "e";
      text += std::to_string(static_cast<int>(random() % 700) - 350);
    }
    return text;
  }
  return std::string(kTexts[random() % std::size(kTexts)]);
}

std::vector<std::string_view> fields_with_role(Role role) {
  std::vector<std::string_view> names;
  for (const CatalogueEntry& entry : catalogue()) {
    if (entry.role == role) names.push_back(entry.name);
  }
  return names;
}

// Once every material has been written, each product shows its recipe over
// the current texts, whatever order the prices came in and whatever they
// were, and every later change keeps it so.
TEST(RecipeProperty, ProductsShowTheirRecipeOverTheCurrentTexts) {
  const std::vector<std::string_view> materials = fields_with_role(Role::material);
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    Calculator calculator;
    FieldStore& fields = calculator.fields();

    std::vector<std::string_view> first_round = materials;
    std::shuffle(first_round.begin(), first_round.end(), random);
    for (std::string_view material : first_round) fields.user_change(material, random_text(random));
    ASSERT_EQ(stale_products(fields), std::vector<std::string>{});

    for (int change = 0; change < 60; ++change) {
      const std::string_view material = materials[random() % materials.size()];
      switch (random() % 3) {
        case 0:
          fields.write(material, random_text(random));
          break;
        case 1:
          fields.user_change(material, random_text(random));
          break;
        case 2:
          fields.focus_lost(material);
          break;
      }
      ASSERT_EQ(stale_products(fields), std::vector<std::string>{}) << material;
    }
  }
}

// No text in any field makes a handler fail: every handler is run with the
// fields full of odd texts.
TEST(RecipeProperty, NoHandlerFailsWhateverTheFieldsHold) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    std::mt19937 random(seed);
    Calculator calculator;
    FieldStore& fields = calculator.fields();
    fields.hold();
    for (const CatalogueEntry& entry : catalogue()) fields.write(entry.name, random_text(random));
    fields.release();
    for (const CatalogueEntry& entry : catalogue()) {
      EXPECT_NO_THROW(fields.write(entry.name, fields.read(entry.name))) << entry.name;
      EXPECT_NO_THROW(fields.focus_lost(entry.name)) << entry.name;
    }
    EXPECT_EQ(fields.handler_depth(), 0);
  }
}

}  // namespace
}  // namespace abacus
