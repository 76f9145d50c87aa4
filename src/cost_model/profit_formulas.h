#pragma once

#include <span>
#include <string_view>

#include "cost_model/field.h"

namespace abacus {

// The profit tool's inputs.
enum class ProfitInput { quantity, unit_cost, unit_price };

struct ProfitInputField {
  ProfitInput input;
  Field field;
};

// The numbers read from the inputs' texts.
struct ProfitInputValues {
  double quantity = 0;
  double unit_cost = 0;
  double unit_price = 0;
};

// The number of one input in `values`.
double& input_value(ProfitInputValues& values, ProfitInput input);
double input_value(const ProfitInputValues& values, ProfitInput input);

enum class ProfitFormula {
  total_sale_price,  // unit price × quantity
  net_return,        // (unit price − unit cost) × quantity − unit price × fee rate
};

// An output field of the profit tool and the formula that fills it.
struct ProfitOutput {
  Field field;
  ProfitFormula formula;
  double fee_rate;  // net returns only
};

// Quantity, unit cost, unit sale price.
inline constexpr ProfitInputField kProfitInputs[] = {
    {ProfitInput::quantity, "编辑框_数量"},
    {ProfitInput::unit_cost, "编辑框_单个成本"},
    {ProfitInput::unit_price, "编辑框_售价"},
};

// The outputs in the order they are written: the total, then the net returns
// after a 5 %, 3 % and 1 % fee.
inline constexpr ProfitOutput kProfitOutputs[] = {
    {"编辑框_总售价", ProfitFormula::total_sale_price, 0},
    {"编辑框_5实际收益", ProfitFormula::net_return, 0.05},
    {"编辑框_3实际收益", ProfitFormula::net_return, 0.03},
    {"编辑框_1实际收益", ProfitFormula::net_return, 0.01},
};

std::span<const ProfitInputField> profit_inputs();
std::span<const ProfitOutput> profit_outputs();

// One piece of a formula as it is written out for the player: literal text,
// an input's label, or the fee rate.
struct FormulaPiece {
  enum class Kind { text, input, fee_rate } kind;
  std::string_view text = {};
  ProfitInput input = ProfitInput::quantity;
};

// The formula as it reads, piece by piece: "(单个出售价格 − 单个成本价格) × 数量
// − 单个出售价格 × 0.05" for a net return.
std::span<const FormulaPiece> written_form(ProfitFormula formula);

// Whether the formula names the input.
bool formula_reads(ProfitFormula formula, ProfitInput input);

// The output's value. The fee is the rate times one unit price, not times the
// total; the margin per unit is rounded to the digits a field shows before it
// is multiplied.
double profit_value(const ProfitOutput& output, const ProfitInputValues& inputs);

}  // namespace abacus
