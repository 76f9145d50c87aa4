#pragma once

#include <memory>

#include "field_model/field_store.h"

namespace abacus {

// The whole calculator without a screen: the 88 fields showing the
// catalogue's initial texts (set under the hold, so no handler runs), the
// recipe handlers and the profit tool bound. A field's index in fields() is
// its index in catalogue().
class Calculator {
 public:
  explicit Calculator(CellFactory make_cell = {});
  ~Calculator();
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  FieldStore& fields();
  const FieldStore& fields() const;

  // Writes the empty text through the fixed clear order, each write rippling
  // like any other change.
  void quick_clear();

 private:
  FieldStore fields_;
  struct Handlers;
  std::unique_ptr<Handlers> handlers_;
};

}  // namespace abacus
