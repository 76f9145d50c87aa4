#pragma once

#include <span>

#include "cost_model/field.h"
#include "field_model/field_store.h"

namespace abacus {

// The fields the quick clear empties, in the order it empties them: 88 writes
// naming 85 fields (three are emptied twice, the net returns never).
std::span<const Field> quick_clear_order();

// The clear order written into one store built from the catalogue.
class QuickClear {
 public:
  explicit QuickClear(FieldStore& fields);

  // Writes the empty text through the clear order; each write ripples before
  // the next one starts.
  void run();

 private:
  FieldStore& fields_;
};

}  // namespace abacus
