#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "cost_model/recipes.h"
#include "field_model/field_store.h"

namespace abacus {

// The cost handlers of one store built from the catalogue, which walk the
// recipe and trigger tables. Lives as long as the handlers it binds.
class CostRecalculation {
 public:
  explicit CostRecalculation(FieldStore& fields);
  CostRecalculation(const CostRecalculation&) = delete;
  CostRecalculation& operator=(const CostRecalculation&) = delete;

  // Binds one handler to each field of the trigger table.
  void bind_handlers();

  // Recomputes the product of recipes()[recipe_index] from the current texts and
  // writes it, which ripples on through that product's own handler.
  void recompute(std::size_t recipe_index);

 private:
  struct RecipesToRecompute {
    FieldIndex field;
    std::vector<std::size_t>
        recipe_indices;  // indices in recipes(), in the order they are recomputed
  };

  FieldStore& fields_;
  std::vector<RecipesToRecompute> triggers_;
};

}  // namespace abacus
