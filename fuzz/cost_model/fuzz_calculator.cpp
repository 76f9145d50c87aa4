// Drives the whole calculator with writes, player changes, focus losses and
// quick clears chosen by the fuzz input, and checks after every step:
// - no handler nests deeper than four, and none is left running;
// - every product that the input has not overwritten since its last
//   recomputation shows its recipe over the current texts of its
//   ingredients (so once no product is overwritten, every product shows the
//   cost worked out from the prices alone);
// - likewise the profit outputs show the profit tool's results.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cost_model/calculator.h"
#include "cost_model/catalogue.h"
#include "cost_model/recipes.h"
#include "field_model/arithmetic.h"
#include "field_model/number_text.h"

namespace {

using abacus::FieldIndex;
using abacus::FieldStore;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// Texts worth trying more often than random bytes find them.
constexpr std::string_view kTexts[] = {
    "",         "0",           "1",       "-1",        "12.5", "1e400",  "-1e400", "1e-400",
    "4.9e-324", "1e308",       "１２",    "abc",       "05",   "1.#INF", "-0",     "nan",
    " 7",       "99999999999", "1234567", "0.1234565", "1d3",  "\xff",   "-.",
};

struct Model {
  std::vector<const abacus::Recipe*> recipe_of;  // by field index; null for no recipe
  std::vector<bool> overwritten;                 // by field index
  FieldIndex quantity, unit_cost, unit_price, total_price;
  std::array<FieldIndex, 3> net_returns;  // 5 %, 3 %, 1 %
};

const Model& model_of(const FieldStore& fields) {
  static const Model model = [&] {
    Model made;
    made.recipe_of.assign(fields.size(), nullptr);
    for (const abacus::Recipe& recipe : abacus::recipes()) {
      made.recipe_of[fields.index_of(recipe.product)] = &recipe;
    }
    made.quantity = fields.index_of("编辑框_数量");
    made.unit_cost = fields.index_of("编辑框_单个成本");
    made.unit_price = fields.index_of("编辑框_售价");
    made.total_price = fields.index_of("编辑框_总售价");
    made.net_returns = {fields.index_of("编辑框_5实际收益"), fields.index_of("编辑框_3实际收益"),
                        fields.index_of("编辑框_1实际收益")};
    return made;
  }();
  return model;
}

std::string recipe_text(const FieldStore& fields, const abacus::Recipe& recipe) {
  std::vector<double> terms;
  for (const abacus::RecipeTerm& term : recipe.terms()) {
    const double number = abacus::to_number(fields.read(term.ingredient));
    terms.push_back(term.quantity == 1 ? number : abacus::mul(number, term.quantity));
  }
  return abacus::to_text(terms.size() == 3 ? abacus::sum3(terms[0], terms[1], terms[2])
                                           : abacus::add(terms[0], terms[1]));
}

std::string profit_text(const FieldStore& fields, const Model& model, FieldIndex output) {
  const double price = abacus::to_number(fields.read(model.unit_price));
  const double quantity = abacus::to_number(fields.read(model.quantity));
  if (output == model.total_price) return abacus::to_text(abacus::mul(price, quantity));
  const double rate = output == model.net_returns[0]   ? 0.05
                      : output == model.net_returns[1] ? 0.03
                                                       : 0.01;
  const double cost = abacus::to_number(fields.read(model.unit_cost));
  const double margin = abacus::to_number(abacus::to_text(abacus::sub(price, cost)));
  return abacus::to_text(abacus::sub(abacus::mul(margin, quantity), abacus::mul(price, rate)));
}

void check(const FieldStore& fields, const Model& model, const std::vector<bool>& overwritten) {
  if (fields.handler_depth() != 0) fail("a handler is still counted as running");
  for (FieldIndex field = 0; field < fields.size(); ++field) {
    if (overwritten[field]) continue;
    if (const abacus::Recipe* recipe = model.recipe_of[field]) {
      const std::string expected = recipe_text(fields, *recipe);
      if (fields.read(field) != expected) {
        fail(std::string(fields.definition(field).name) + " shows \"" + fields.read(field) +
             "\", its recipe gives \"" + expected + "\"");
      }
    }
  }
  for (FieldIndex output :
       {model.total_price, model.net_returns[0], model.net_returns[1], model.net_returns[2]}) {
    if (overwritten[output]) continue;
    const std::string expected = profit_text(fields, model, output);
    if (fields.read(output) != expected) {
      fail(std::string(fields.definition(output).name) + " shows \"" + fields.read(output) +
           "\", the profit tool gives \"" + expected + "\"");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  abacus::Calculator calculator;
  FieldStore& fields = calculator.fields();
  const Model& model = model_of(fields);

  // A product or profit output written by the input (or by the clear itself)
  // holds whatever it was given until a handler recomputes it. At start-up
  // they are empty and no handler has run.
  std::vector<bool> overwritten(fields.size(), false);
  for (FieldIndex field = 0; field < fields.size(); ++field) {
    overwritten[field] = model.recipe_of[field] != nullptr ||
                         fields.definition(field).kind == abacus::InputKind::read_only;
  }
  int deepest = 0;
  fields.set_write_observer([&](std::string_view name, std::string_view) {
    const int depth = fields.handler_depth();
    deepest = std::max(deepest, depth);
    overwritten[fields.index_of(name)] = depth == 0;
  });

  for (int step = 0; step < 48 && input.remaining_bytes() > 0; ++step) {
    const FieldIndex field = input.ConsumeIntegralInRange<FieldIndex>(0, fields.size() - 1);
    const auto text = [&] {
      if (input.ConsumeBool()) {
        return std::string(
            kTexts[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kTexts) - 1)]);
      }
      return input.ConsumeRandomLengthString(24);
    };
    switch (input.ConsumeIntegralInRange(0, 5)) {
      case 0:
      case 1:
        fields.write(field, text());
        break;
      case 2:
      case 3:
        fields.user_change(field, text());
        break;
      case 4:
        fields.focus_lost(field);
        break;
      case 5:
        calculator.quick_clear();
        break;
    }
    if (deepest > 4) fail("handlers nested " + std::to_string(deepest) + " deep");
    check(fields, model, overwritten);
  }
  return 0;
}
