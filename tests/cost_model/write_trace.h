#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "field_model/field_store.h"

namespace abacus::test_support {

// One write as the store's observer saw it, with the number of handlers
// running while it landed.
struct ObservedWrite {
  std::string field;
  std::string text;
  int depth = 0;

  friend bool operator==(const ObservedWrite& a, const ObservedWrite& b) {
    return a.field == b.field && a.text == b.text;
  }
  friend std::ostream& operator<<(std::ostream& out, const ObservedWrite& write) {
    return out << write.field << "=\"" << write.text << "\"";
  }
};

// Records every write of a store from now on.
class WriteTrace {
 public:
  explicit WriteTrace(FieldStore& fields) {
    fields.set_write_observer([this, &fields](std::string_view name, std::string_view text) {
      writes.push_back({std::string(name), std::string(text), fields.handler_depth()});
    });
  }

  int deepest_nesting() const {
    int deepest = 0;
    for (const ObservedWrite& write : writes) deepest = std::max(deepest, write.depth);
    return deepest;
  }

  std::vector<ObservedWrite> writes;
};

}  // namespace abacus::test_support
