#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "cost_model/catalogue_rows.h"
#include "field_model/field_store.h"

namespace abacus {

namespace field_lookup {
// Not constexpr on purpose: reaching it while the compiler looks a name up
// makes the lookup fail to compile, and the error names this function.
void no_catalogue_field_has_this_name();
}  // namespace field_lookup

// A field of the catalogue, held as its index there, which is its index in a
// Calculator's store. The tables write a field by its name; the name is
// looked up while the program compiles, so a name that is not in the
// catalogue fails the build and nothing is looked up at run time.
class Field {
 public:
  // Implicit, so that a table row reads as the names it joins.
  template <std::size_t Size>
  consteval Field(const char (&name)[Size])
      : index_(index_in_catalogue(std::string_view(name, Size - 1))) {}

  // An empty slot of a fixed-size table; it is never read.
  constexpr Field() = default;

  // The field at an index of the catalogue, for code that walks it.
  static constexpr Field at(FieldIndex index) {
    if (index >= kCatalogueRows.size()) throw std::out_of_range("past the catalogue's end");
    Field field;
    field.index_ = index;
    return field;
  }

  constexpr FieldIndex index() const { return index_; }
  constexpr const CatalogueRow& entry() const { return kCatalogueRows[index_]; }
  constexpr std::string_view name() const { return entry().name; }
  // Code that goes by names (tests, messages) may take a field as its name.
  constexpr operator std::string_view() const { return name(); }

  // The constraint names no Field member: the class is not complete yet.
  template <typename Stream>
  requires requires(Stream& stream, std::string_view name) { stream << name; }
  friend auto& operator<<(Stream& stream, Field field) { return stream << field.name(); }

  friend constexpr bool operator==(Field, Field) = default;

 private:
  static consteval FieldIndex index_in_catalogue(std::string_view name) {
    for (FieldIndex index = 0; index < kCatalogueRows.size(); ++index) {
      if (kCatalogueRows[index].name == name) return index;
    }
    field_lookup::no_catalogue_field_has_this_name();
    return kCatalogueRows.size();
  }

  FieldIndex index_ = 0;
};

// The index in `rows` of the first row whose `key` is `field`, or the number
// of rows where none is. An index, not a pointer, so that code run while
// compiling can use it: g++ 12 with -fsanitize=undefined refuses pointer
// comparisons there.
template <typename Row, std::size_t Size>
constexpr std::size_t row_index_of(const Row (&rows)[Size], Field Row::*key, FieldIndex field) {
  for (std::size_t index = 0; index < Size; ++index) {
    if ((rows[index].*key).index() == field) return index;
  }
  return Size;
}

}  // namespace abacus
