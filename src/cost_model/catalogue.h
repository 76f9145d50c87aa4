#pragma once

#include <array>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "cost_model/catalogue_rows.h"
#include "cost_model/field.h"
#include "cost_model/profit_formulas.h"
#include "cost_model/recipes.h"
#include "field_model/field_store.h"

namespace abacus {

enum class Role {
  material,              // a price the player types, read by recipes
  inert_material,        // a price field no recipe reads
  intermediate_product,  // written by its recipe, read by others
  final_product,         // written by its recipe, read by none
  profit_input,
  profit_output,
};

// A field as the catalogue answers for it: the columns written by hand, the
// role the tables give it and the field itself.
struct CatalogueEntry : CatalogueRow {
  Role role;
  Field field;
};

namespace role_derivation {

constexpr bool is_profit_input(FieldIndex field) {
  return row_index_of(kProfitInputs, &ProfitInputField::field, field) < std::size(kProfitInputs);
}

constexpr bool is_profit_output(FieldIndex field) {
  return row_index_of(kProfitOutputs, &ProfitOutput::field, field) < std::size(kProfitOutputs);
}

constexpr Role role_of(FieldIndex field) {
  if (is_profit_input(field)) return Role::profit_input;
  if (is_profit_output(field)) return Role::profit_output;
  const bool read = reader_count(kRecipes, field) > 0;
  if (recipe_index_of(field) < recipes().size()) {
    return read ? Role::intermediate_product : Role::final_product;
  }
  return read ? Role::material : Role::inert_material;
}

consteval std::array<CatalogueEntry, kCatalogueRows.size()> derive() {
  std::array<CatalogueEntry, kCatalogueRows.size()> entries{};
  for (FieldIndex field = 0; field < kCatalogueRows.size(); ++field) {
    entries[field] = {kCatalogueRows[field], role_of(field), Field::at(field)};
  }
  return entries;
}

}  // namespace role_derivation

// Every field of kCatalogueRows, in its order, with its role: a field that
// the profit tool reads or writes is its input or output; one that a recipe
// writes is a product, intermediate when another recipe reads it and final
// when none does; any other is a material, inert when no recipe reads it.
inline constexpr auto kCatalogue = role_derivation::derive();

std::span<const CatalogueEntry> catalogue();

// Throws std::out_of_range for a name that is not a field.
const CatalogueEntry& catalogue_entry(std::string_view name);

// The catalogue as the field store is built from it, in the same order, so a
// field's index in the store is its index in catalogue().
std::vector<FieldDefinition> catalogue_field_definitions();

}  // namespace abacus
