#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cost_model/recipes.h"
#include "field_model/arithmetic.h"
#include "field_model/field_store.h"
#include "field_model/number_text.h"

namespace abacus::test_support {

// What every product field should show, worked out from the texts of the
// fields that are not products, without the handlers: the recipes are
// evaluated in dependency order, each product once, an intermediate product
// entering the next recipe as the text it would show.
inline std::map<std::string, std::string> reference_costs(const FieldStore& fields) {
  std::set<std::string_view> pending;
  for (const Recipe& recipe : recipes()) pending.insert(recipe.product);

  std::map<std::string, std::string> shown;
  const auto text_of = [&](std::string_view field) {
    const auto product = shown.find(std::string(field));
    return product != shown.end() ? product->second : fields.read(field);
  };
  while (!pending.empty()) {
    const std::size_t before = pending.size();
    for (const Recipe& recipe : recipes()) {
      if (!pending.contains(recipe.product)) continue;
      bool ready = true;
      for (const RecipeTerm& term : recipe.terms())
        ready = ready && !pending.contains(term.ingredient);
      if (!ready) continue;

      std::vector<double> terms;
      for (const RecipeTerm& term : recipe.terms()) {
        const double number = to_number(text_of(term.ingredient));
        terms.push_back(term.quantity == 1 ? number : mul(number, term.quantity));
      }
      const double cost =
          terms.size() == 3 ? sum3(terms[0], terms[1], terms[2]) : add(terms[0], terms[1]);
      shown[std::string(recipe.product)] = to_text(cost);
      pending.erase(recipe.product);
    }
    if (pending.size() == before) return {};  // a cycle: no answer
  }
  return shown;
}

// The products whose field does not show its reference cost, as
// "field: shown, expected" lines.
inline std::vector<std::string> stale_products(const FieldStore& fields) {
  std::vector<std::string> stale;
  for (const auto& [product, expected] : reference_costs(fields)) {
    const std::string shown = fields.read(product);
    if (shown != expected)
      stale.push_back(product + ": \"" + shown + "\", expected \"" + expected + "\"");
  }
  return stale;
}

}  // namespace abacus::test_support
