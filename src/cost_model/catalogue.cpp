/*
 * Answers lookups into kCatalogue: the whole table as a span, one entry by control name, and the
 * store's field definitions, kept in catalogue order so indices match.
 */
#include "cost_model/catalogue.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace abacus {

std::span<const CatalogueEntry> catalogue() {
  return kCatalogue;
}

const CatalogueEntry& catalogue_entry(std::string_view name) {
  // Built once on first call. The keys view the catalogue's own names, so they stay valid, and
  // emplace keeps the first entry for a repeated name.
  static const std::unordered_map<std::string_view, const CatalogueEntry*> by_name = [] {
    std::unordered_map<std::string_view, const CatalogueEntry*> entries;
    for (const CatalogueEntry& entry : kCatalogue) entries.emplace(entry.name, &entry);
    return entries;
  }();
  const auto found = by_name.find(name);
  if (found == by_name.end()) {
    throw std::out_of_range("no field named \"" + std::string(name) + "\" in the catalogue");
  }
  return *found->second;
}

std::vector<FieldDefinition> catalogue_field_definitions() {
  std::vector<FieldDefinition> definitions;
  definitions.reserve(kCatalogue.size());
  for (const CatalogueEntry& entry : kCatalogue) {
    definitions.push_back({entry.name, entry.kind, entry.max_length});
  }
  return definitions;
}

}  // namespace abacus
