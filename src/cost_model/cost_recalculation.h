#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "cost_model/recipes.h"
#include "field_model/field_store.h"

namespace abacus {

// The recipe and trigger tables resolved to the indices of one store, and the
// cost handlers that walk them. Names are looked up once, here; a ripple then
// works on indices only. Lives as long as the handlers it binds.
class CostRecalculation {
 public:
  explicit CostRecalculation(FieldStore& fields);
  CostRecalculation(const CostRecalculation&) = delete;
  CostRecalculation& operator=(const CostRecalculation&) = delete;

  // Binds one handler to each field of the trigger table.
  void bind_handlers();

  // Recomputes the product of recipes()[recipe_place] from the current texts and
  // writes it, which ripples on through that product's own handler.
  void recompute(std::size_t recipe_place);

 private:
  struct ResolvedTerm {
    FieldIndex ingredient;
    double quantity;
  };
  struct ResolvedRecipe {
    FieldIndex product;
    std::array<ResolvedTerm, Recipe::kMaxTerms> terms;
    std::size_t term_count;
  };
  struct ResolvedTrigger {
    FieldIndex field;
    std::vector<std::size_t> recipes;  // in the order they are recomputed
  };

  FieldStore& fields_;
  std::vector<ResolvedRecipe> recipes_;
  std::vector<ResolvedTrigger> triggers_;
};

}  // namespace abacus
