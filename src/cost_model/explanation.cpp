#include "cost_model/explanation.h"

#include <array>
#include <optional>
#include <vector>

#include "cost_model/catalogue.h"
#include "cost_model/label_colon.h"
#include "cost_model/profit_formulas.h"
#include "cost_model/recipe_cost.h"
#include "cost_model/recipes.h"
#include "cost_model/triggers.h"
#include "field_model/number_text.h"

namespace abacus {

namespace {

constexpr std::string_view kUsedIn = "用于：";
constexpr std::string_view kListSeparator = "、";
constexpr std::string_view kTakesPartInNothing = "不参与任何计算";
constexpr std::string_view kFieldEmpty = "框中为空，尚未按此式计算";
constexpr std::string_view kFieldEmptiedGives = "框中为空；按此式为 ";
constexpr std::string_view kFieldHolds = "框中的 ";
constexpr std::string_view kIsNotTheResult = " 不是此式的结果";

// A field's label as it reads inside a formula: the profit tool's labels end
// in a colon that only suits a label.
std::string_view label_of(Field field) {
  return without_label_colon(field.entry().label);
}

std::optional<double> quantity_in(const Recipe& recipe, Field ingredient) {
  for (const RecipeTerm& term : recipe.terms()) {
    if (term.ingredient == ingredient) return term.quantity;
  }
  return std::nullopt;
}

// The last line: the result, when the field holds it. A field the player
// typed over holds something else, and a result beside it would read as the
// field's. An empty field the player can edit may have held the result: the
// tidy empties a computed "0" once the player has been in the field, and the
// player may empty it. What the formula gives now is then worth saying. A
// read-only field is written by its formula alone, each time an input
// changes, so when empty it has not been computed yet.
std::string result_line(Field result_field, const std::string& field_text, double result) {
  const std::string result_text = to_text(result);
  if (field_text == result_text) return "= " + result_text;
  if (field_text.empty()) {
    if (result_field.entry().kind == InputKind::read_only) return std::string(kFieldEmpty);
    return std::string(kFieldEmptiedGives) + result_text;
  }
  return std::string(kFieldHolds) + field_text + std::string(kIsNotTheResult);
}

// The formula, the same terms with the numbers read now, and the result.
std::string working(const FieldStore& fields, Field result_field, const std::string& formula,
                    const std::string& numbers, double result) {
  std::string text(label_of(result_field));
  text += " = " + formula + "\n= " + numbers + "\n" +
          result_line(result_field, fields.read(result_field.index()), result);
  return text;
}

std::string recipe_working(const FieldStore& fields, const Recipe& recipe) {
  std::string formula;
  std::string numbers;
  std::array<double, Recipe::kMaxTerms> values{};
  for (std::size_t index = 0; index < recipe.terms().size(); ++index) {
    const RecipeTerm& term = recipe.terms()[index];
    const std::string ingredient_text = fields.read(term.ingredient.index());
    const std::string quantity = to_text(term.quantity);
    if (index > 0) {
      formula += " + ";
      numbers += " + ";
    }
    formula += quantity + " × " + std::string(label_of(term.ingredient));
    numbers += quantity + " × " + to_text(to_number(ingredient_text));
    values[index] = recipe_term_value(ingredient_text, term.quantity);
  }
  const double cost = recipe_sum(std::span<const double>(values.data(), recipe.terms().size()));
  return working(fields, recipe.product, formula, numbers, cost);
}

Field input_field(ProfitInput input) {
  for (const ProfitInputField& field : profit_inputs()) {
    if (field.input == input) return field.field;
  }
  return profit_inputs().front().field;
}

std::string profit_working(const FieldStore& fields, const ProfitOutput& output) {
  ProfitInputValues values;
  for (const ProfitInputField& input : profit_inputs()) {
    input_value(values, input.input) = to_number(fields.read(input.field.index()));
  }
  std::string formula;
  std::string numbers;
  for (const FormulaPiece& piece : written_form(output.formula)) {
    switch (piece.kind) {
      case FormulaPiece::Kind::text:
        formula += piece.text;
        numbers += piece.text;
        break;
      case FormulaPiece::Kind::input:
        formula += label_of(input_field(piece.input));
        numbers += to_text(input_value(values, piece.input));
        break;
      case FormulaPiece::Kind::fee_rate:
        formula += to_text(output.fee_rate);
        numbers += to_text(output.fee_rate);
        break;
    }
  }
  return working(fields, output.field, formula, numbers, profit_value(output, values));
}

// The products a change of the field recomputes, with its quantity in each.
std::vector<std::string> recipe_uses(Field field) {
  std::vector<std::string> uses;
  for (const Trigger& trigger : cost_triggers()) {
    if (trigger.field != field) continue;
    for (const Field product : trigger.products()) {
      std::string use(label_of(product));
      if (const Recipe* recipe = find_recipe(product)) {
        if (const std::optional<double> quantity = quantity_in(*recipe, field)) {
          use += " ×" + to_text(*quantity);
        }
      }
      uses.push_back(std::move(use));
    }
  }
  return uses;
}

// The profit outputs whose formula reads the field.
std::vector<std::string> profit_uses(Field field) {
  std::vector<std::string> uses;
  for (const ProfitInputField& input : profit_inputs()) {
    if (input.field != field) continue;
    for (const ProfitOutput& output : profit_outputs()) {
      if (formula_reads(output.formula, input.input)) uses.emplace_back(label_of(output.field));
    }
  }
  return uses;
}

}  // namespace

std::string explain_field(const FieldStore& fields, Field field) {
  std::vector<std::string> parts;
  if (const Recipe* recipe = find_recipe(field)) parts.push_back(recipe_working(fields, *recipe));
  for (const ProfitOutput& output : profit_outputs()) {
    if (output.field == field) parts.push_back(profit_working(fields, output));
  }
  std::vector<std::string> uses = recipe_uses(field);
  for (std::string& use : profit_uses(field)) uses.push_back(std::move(use));
  if (!uses.empty()) {
    std::string line(kUsedIn);
    for (std::size_t index = 0; index < uses.size(); ++index) {
      if (index > 0) line += kListSeparator;
      line += uses[index];
    }
    parts.push_back(std::move(line));
  }
  if (parts.empty()) return std::string(kTakesPartInNothing);
  std::string text = parts[0];
  for (std::size_t index = 1; index < parts.size(); ++index) text += "\n" + parts[index];
  return text;
}

}  // namespace abacus
