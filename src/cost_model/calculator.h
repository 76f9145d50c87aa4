#pragma once

#include "field_model/field_store.h"

namespace abacus {

// The whole calculator without a screen: the 88 fields, "1" in the quantity
// and every other field empty (set under the hold, so no handler runs), the
// recipe handlers and the profit tool bound.
class Calculator {
 public:
  explicit Calculator(CellFactory make_cell = {});

  FieldStore& fields();
  const FieldStore& fields() const;

  // Writes the empty text through the fixed clear order, each write rippling
  // like any other change.
  void quick_clear();

 private:
  FieldStore fields_;
};

}  // namespace abacus
