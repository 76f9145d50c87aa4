#pragma once

#include <span>
#include <string_view>

#include "field_model/arithmetic.h"
#include "field_model/number_text.h"

namespace abacus {

// What one recipe term adds: the number in the ingredient's text times the
// quantity. The product would pass through to_number once more, which leaves
// a number as it is.
inline double recipe_term_value(std::string_view ingredient_text, double quantity) {
  const double value = to_number(ingredient_text);
  return quantity == 1 ? value : mul(value, quantity);
}

// The term values added left to right. In a three-term recipe the partial sum
// keeps its 64-bit precision until the last term is added.
inline double recipe_sum(std::span<const double> term_values) {
  if (term_values.size() == 2) return add(term_values[0], term_values[1]);
  if (term_values.size() == 3) return sum3(term_values[0], term_values[1], term_values[2]);
  return term_values.empty() ? 0 : term_values[0];
}

}  // namespace abacus
