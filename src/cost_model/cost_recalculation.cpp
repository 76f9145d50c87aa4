#include "cost_model/cost_recalculation.h"

#include "cost_model/recipe_cost.h"
#include "cost_model/triggers.h"
#include "field_model/number_text.h"

namespace abacus {

CostRecalculation::CostRecalculation(FieldStore& fields) : fields_(fields) {
  for (const Trigger& trigger : cost_triggers()) {
    RecipesToRecompute recompute_after{trigger.field.index(), {}};
    for (const Field product : trigger.products()) {
      // Every product of a trigger has a recipe: the triggers are made from them.
      recompute_after.recipe_indices.push_back(recipe_index_of(product.index()));
    }
    triggers_.push_back(std::move(recompute_after));
  }
}

void CostRecalculation::bind_handlers() {
  for (const RecipesToRecompute& trigger : triggers_) {
    fields_.bind(trigger.field, [this, &trigger] {
      // Each product with its whole ripple is done before the next one, so a
      // later product of the list sees what the earlier ones wrote.
      for (std::size_t recipe_index : trigger.recipe_indices) recompute(recipe_index);
    });
  }
}

void CostRecalculation::recompute(std::size_t recipe_index) {
  const Recipe& recipe = recipes()[recipe_index];
  // Every term is read before the product is written.
  std::array<double, Recipe::kMaxTerms> values{};
  const std::span<const RecipeTerm> terms = recipe.terms();
  for (std::size_t term = 0; term < terms.size(); ++term) {
    values[term] =
        recipe_term_value(fields_.read(terms[term].ingredient.index()), terms[term].quantity);
  }
  const double cost = recipe_sum(std::span<const double>(values.data(), terms.size()));
  fields_.write(recipe.product.index(), to_text(cost));
}

}  // namespace abacus
