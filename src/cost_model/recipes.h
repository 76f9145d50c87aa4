#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

namespace abacus {

// One term of a recipe: the quantity times the number in the ingredient field.
struct RecipeTerm {
  std::string_view ingredient;
  double quantity;
};

// A product field and the terms that add up to its cost, in the order they
// are added.
struct Recipe {
  static constexpr std::size_t kMaxTerms = 3;

  constexpr Recipe(std::string_view product_name, std::initializer_list<RecipeTerm> terms_in_order)
      : product(product_name), term_count(terms_in_order.size()) {
    if (terms_in_order.size() == 0 || terms_in_order.size() > kMaxTerms) {
      throw std::length_error("a recipe has one to three terms");
    }
    std::size_t slot = 0;
    for (const RecipeTerm& term : terms_in_order) term_slots[slot++] = term;
  }

  constexpr std::span<const RecipeTerm> terms() const { return {term_slots.data(), term_count}; }

  std::string_view product;
  std::array<RecipeTerm, kMaxTerms> term_slots{};
  std::size_t term_count;
};

// The 38 recipes.
std::span<const Recipe> recipes();

// The recipe of `product`, or nullptr for a field that no recipe writes.
const Recipe* find_recipe(std::string_view product);

}  // namespace abacus
