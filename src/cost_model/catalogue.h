#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "field_model/field_store.h"
#include "field_model/input_kind.h"

namespace abacus {

enum class Role {
  material,              // a price the player types, read by recipes
  inert_material,        // a price field no recipe reads
  intermediate_product,  // written by its recipe, read by others
  final_product,         // written by its recipe, read by none
  profit_input,
  profit_output,
};

struct CatalogueEntry {
  std::string_view name;           // the field's control name, "编辑框_魔法珍珠"
  std::string_view label;          // the text of the label beside it
  std::string_view group;          // the group box it is shown in, "分组框1"
  std::string_view group_caption;  // that group box's caption, "低级材料"
  Role role;
  InputKind kind;
  int max_length;                      // 0: no bound
  std::string_view initial_text = {};  // what it shows at start, before any handler runs
};

// The 88 fields, group by group, top to bottom as the window shows them.
std::span<const CatalogueEntry> catalogue();

// Throws std::out_of_range for a name that is not a field.
const CatalogueEntry& catalogue_entry(std::string_view name);

// The catalogue as the field store is built from it, in the same order, so a
// field's index in the store is its index in catalogue().
std::vector<FieldDefinition> catalogue_field_definitions();

}  // namespace abacus
