/*
 * Defines the profit tool's formulas twice: as piece lists that spell each one out for the player,
 * and as profit_value, which computes it. formula_reads scans the written pieces, so the inputs a
 * formula reads are exactly those its written form names. input_value maps each input to its
 * member of ProfitInputValues.
 */
#include "cost_model/profit_formulas.h"

#include <array>

#include "field_model/arithmetic.h"
#include "field_model/number_text.h"
#include "field_model/range_algorithms.h"

namespace abacus {

namespace {

using Piece = FormulaPiece;
constexpr Piece kQuantity{Piece::Kind::input, {}, ProfitInput::quantity};
constexpr Piece kUnitCost{Piece::Kind::input, {}, ProfitInput::unit_cost};
constexpr Piece kUnitPrice{Piece::Kind::input, {}, ProfitInput::unit_price};
constexpr Piece text(std::string_view literal) {
  return {Piece::Kind::text, literal};
}

constexpr std::array<Piece, 3> kTotalSalePrice{kUnitPrice, text(" × "), kQuantity};
constexpr std::array<Piece, 10> kNetReturn{
    text("("), kUnitPrice,  text(" − "), kUnitCost,   text(") × "),
    kQuantity, text(" − "), kUnitPrice,  text(" × "), Piece{Piece::Kind::fee_rate}};

}  // namespace

std::span<const ProfitInputField> profit_inputs() {
  return kProfitInputs;
}

std::span<const ProfitOutput> profit_outputs() {
  return kProfitOutputs;
}

// unit_price breaks out to the shared return below, so every path out of the switch returns a
// reference.
double& input_value(ProfitInputValues& values, ProfitInput input) {
  switch (input) {
    case ProfitInput::quantity:
      return values.quantity;
    case ProfitInput::unit_cost:
      return values.unit_cost;
    case ProfitInput::unit_price:
      break;
  }
  return values.unit_price;
}

// Goes through a copy so that the const overload reuses the other one's switch.
double input_value(const ProfitInputValues& values, ProfitInput input) {
  ProfitInputValues copy = values;
  return input_value(copy, input);
}

std::span<const FormulaPiece> written_form(ProfitFormula formula) {
  if (formula == ProfitFormula::total_sale_price) return kTotalSalePrice;
  return kNetReturn;
}

bool formula_reads(ProfitFormula formula, ProfitInput input) {
  return ranges::any_of(written_form(formula), [input](const FormulaPiece& piece) {
    return piece.kind == FormulaPiece::Kind::input && piece.input == input;
  });
}

double profit_value(const ProfitOutput& output, const ProfitInputValues& inputs) {
  if (output.formula == ProfitFormula::total_sale_price) {
    return mul(inputs.unit_price, inputs.quantity);
  }
  // For price 100, cost 60, quantity 10 and a 5 % fee: margin 40, then 40 × 10 − 100 × 0.05 = 395.
  const double margin = to_number(to_text(sub(inputs.unit_price, inputs.unit_cost)));
  return sub(mul(margin, inputs.quantity), mul(inputs.unit_price, output.fee_rate));
}

}  // namespace abacus
