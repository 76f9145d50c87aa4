#pragma once

#include "cost_model/profit_formulas.h"
#include "field_model/field_store.h"

namespace abacus {

// The profit tool: quantity, unit cost and unit sale price in; the total sale
// price and the net return after a 5 %, 3 % and 1 % trading fee out. One
// handler serves all three inputs. Lives as long as the handlers it binds.
class ProfitTool {
 public:
  explicit ProfitTool(FieldStore& fields);
  ProfitTool(const ProfitTool&) = delete;
  ProfitTool& operator=(const ProfitTool&) = delete;

  void bind_handlers();

  // Writes the outputs from the current inputs.
  void recompute();

 private:
  ProfitInputValues read_inputs(ProfitFormula formula) const;

  FieldStore& fields_;
};

}  // namespace abacus
