/*
 * Finds a recipe by its product's name with a linear scan, or returns nullptr when none matches.
 */
#include "cost_model/recipes.h"

namespace abacus {

const Recipe* find_recipe(std::string_view product_name) {
  for (const Recipe& recipe : kRecipes) {
    if (recipe.product.name() == product_name) return &recipe;
  }
  return nullptr;
}

}  // namespace abacus
