#pragma once

#include "field_model/field_store.h"

namespace abacus {

// Keeps the notification hold up for the life of a scope, also when the scope
// ends by an exception, so that no handler runs while fields are being set up.
class ScopedHold {
 public:
  explicit ScopedHold(FieldStore& fields) : fields_(fields) { fields_.hold(); }
  ~ScopedHold() { fields_.release(); }
  ScopedHold(const ScopedHold&) = delete;
  ScopedHold& operator=(const ScopedHold&) = delete;

 private:
  FieldStore& fields_;
};

}  // namespace abacus
