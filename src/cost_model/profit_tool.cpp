/*
 * Binds one handler, recompute, to every profit input. Each change rewrites all four outputs from
 * the current input texts, and each output reads only the inputs its formula names, through
 * read_inputs.
 */
#include "cost_model/profit_tool.h"

#include "field_model/number_text.h"

namespace abacus {

ProfitTool::ProfitTool(FieldStore& fields) : fields_(fields) {}

void ProfitTool::bind_handlers() {
  for (const ProfitInputField& input : profit_inputs()) {
    fields_.bind(input.field.index(), [this] { recompute(); });
  }
}

// Inputs the formula does not name stay 0 in the returned values.
ProfitInputValues ProfitTool::read_inputs(ProfitFormula formula) const {
  ProfitInputValues values;
  for (const ProfitInputField& input : profit_inputs()) {
    if (!formula_reads(formula, input.input)) continue;
    input_value(values, input.input) = to_number(fields_.read(input.field.index()));
  }
  return values;
}

void ProfitTool::recompute() {
  // Every output reads its inputs afresh, in the order the outputs are written.
  for (const ProfitOutput& output : profit_outputs()) {
    const double value = profit_value(output, read_inputs(output.formula));
    fields_.write(output.field.index(), to_text(value));
  }
}

}  // namespace abacus
