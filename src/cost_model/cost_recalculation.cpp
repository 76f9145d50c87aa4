#include "cost_model/cost_recalculation.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "cost_model/recipe_cost.h"
#include "cost_model/triggers.h"
#include "field_model/number_text.h"

namespace abacus {

namespace {

// The recipe's place in recipes(), which is its place in recipes_.
std::size_t recipe_index(std::string_view product) {
  const Recipe* recipe = find_recipe(product);
  if (recipe == nullptr) {
    throw std::out_of_range("no recipe for \"" + std::string(product) + "\"");
  }
  return static_cast<std::size_t>(recipe - recipes().data());
}

}  // namespace

CostRecalculation::CostRecalculation(FieldStore& fields) : fields_(fields) {
  for (const Recipe& recipe : recipes()) {
    ResolvedRecipe resolved{fields_.index_of(recipe.product), {}, recipe.term_count};
    for (std::size_t term = 0; term < recipe.term_count; ++term) {
      resolved.terms[term] = {fields_.index_of(recipe.term_slots[term].ingredient),
                              recipe.term_slots[term].quantity};
    }
    recipes_.push_back(resolved);
  }
  for (const Trigger& trigger : cost_triggers()) {
    ResolvedTrigger resolved{fields_.index_of(trigger.field), {}};
    for (std::string_view product : trigger.products()) {
      resolved.recipes.push_back(recipe_index(product));
    }
    triggers_.push_back(std::move(resolved));
  }
}

void CostRecalculation::bind_handlers() {
  for (const ResolvedTrigger& trigger : triggers_) {
    fields_.bind(trigger.field, [this, &trigger] {
      // Each product with its whole ripple is done before the next one, so a
      // later product of the list sees what the earlier ones wrote.
      for (std::size_t recipe : trigger.recipes) recompute(recipe);
    });
  }
}

void CostRecalculation::recompute(std::size_t recipe_place) {
  const ResolvedRecipe& recipe = recipes_[recipe_place];
  // Every term is read before the product is written.
  std::array<double, Recipe::kMaxTerms> values{};
  for (std::size_t term = 0; term < recipe.term_count; ++term) {
    values[term] =
        recipe_term_value(fields_.read(recipe.terms[term].ingredient), recipe.terms[term].quantity);
  }
  const double cost = recipe_sum(std::span<const double>(values.data(), recipe.term_count));
  fields_.write(recipe.product, to_text(cost));
}

}  // namespace abacus
