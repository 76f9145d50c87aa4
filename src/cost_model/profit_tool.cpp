#include "cost_model/profit_tool.h"

#include "field_model/number_text.h"

namespace abacus {

ProfitTool::ProfitTool(FieldStore& fields) : fields_(fields) {
  for (const ProfitInputField& input : profit_inputs()) {
    inputs_.push_back({input.input, fields_.index_of(input.field)});
  }
  for (const ProfitOutput& output : profit_outputs()) {
    outputs_.push_back({&output, fields_.index_of(output.field)});
  }
}

void ProfitTool::bind_handlers() {
  for (const ResolvedInput& input : inputs_) {
    fields_.bind(input.field, [this] { recompute(); });
  }
}

ProfitInputValues ProfitTool::read_inputs(ProfitFormula formula) const {
  ProfitInputValues values;
  for (const ResolvedInput& input : inputs_) {
    if (!formula_reads(formula, input.input)) continue;
    input_value(values, input.input) = to_number(fields_.read(input.field));
  }
  return values;
}

void ProfitTool::recompute() {
  // Every output reads its inputs afresh.
  for (const ResolvedOutput& output : outputs_) {
    const double value = profit_value(*output.output, read_inputs(output.output->formula));
    fields_.write(output.field, to_text(value));
  }
}

}  // namespace abacus
