// The worst keystrokes and a whole quick clear on the headless calculator,
// against two baselines measured in the same run:
//   bare:   one to_number and one to_text per field write the workload makes,
//           on the texts it writes;
//   replay: the very conversions and arithmetic of the workload (every term
//           read, every product, sum and fee) on a plain array of texts, with
//           no store, no dispatch and no copies.
// Prints the ratios last. calculator/replay is the cost of the store itself
// (lookups, dispatch, copies); calculator/bare also counts the recipe terms
// and the arithmetic that the bare pairs leave out.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cost_model/calculator.h"
#include "cost_model/catalogue.h"
#include "cost_model/recipes.h"
#include "field_model/arithmetic.h"
#include "field_model/number_text.h"
#include "ratio_reporter.h"

namespace {

using abacus::Calculator;
using abacus::FieldIndex;

// Every material priced, so that the ripples write real numbers.
void price_every_material(Calculator& calculator) {
  int price = 0;
  for (const abacus::CatalogueEntry& entry : abacus::catalogue()) {
    if (entry.role == abacus::Role::material) {
      calculator.fields().write(entry.name, std::to_string(++price * 7) + ".25");
    }
  }
}

// One workload: what it does to a calculator, run on a fresh priced one.
struct Workload {
  const char* name;
  void (*run)(Calculator&, FieldIndex field, int iteration);
  std::string_view field;
};

void type_price(Calculator& calculator, FieldIndex field, int iteration) {
  calculator.fields().write(field, iteration % 2 == 0 ? "12.5" : "13.75");
}

void clear(Calculator& calculator, FieldIndex, int) {
  calculator.quick_clear();
}

const Workload kWorkloads[] = {
    {"keystroke_gold_crystal", type_price, "编辑框_金色小晶块"},
    {"keystroke_breath_of_life", type_price, "编辑框_生命之息"},
    {"quick_clear", clear, "编辑框_数量"},
};

// The texts one run of the workload writes, in order, seen by the observer.
std::vector<std::string> written_texts(const Workload& workload) {
  Calculator calculator;
  price_every_material(calculator);
  const FieldIndex field = calculator.fields().index_of(workload.field);
  workload.run(calculator, field, 1);  // a warm-up, so the next run is typical
  std::vector<std::string> texts;
  calculator.fields().set_write_observer(
      [&texts](std::string_view, std::string_view text) { texts.emplace_back(text); });
  workload.run(calculator, field, 0);
  return texts;
}

// One step of a workload as replayed without the store: a text set by the
// workload itself, a product recomputed, or a profit output recomputed.
struct ReplayStep {
  enum class Kind { assign, recipe, total_price, net_return } kind;
  FieldIndex field;
  std::size_t recipe = 0;  // for a recipe
  double fee_rate = 0;     // for a net return
  std::string text;        // for an assignment
};

struct ResolvedRecipe {
  FieldIndex product;
  std::vector<std::pair<FieldIndex, double>> terms;
};

struct Replay {
  std::vector<std::string> texts;  // by field index, as the calculator held them
  std::vector<ResolvedRecipe> recipes;
  std::vector<ReplayStep> steps;
  FieldIndex quantity, unit_cost, unit_price;
};

Replay record_replay(const Workload& workload) {
  Calculator calculator;
  abacus::FieldStore& fields = calculator.fields();
  price_every_material(calculator);
  const FieldIndex field = fields.index_of(workload.field);
  workload.run(calculator, field, 1);

  Replay replay;
  for (FieldIndex index = 0; index < fields.size(); ++index)
    replay.texts.push_back(fields.read(index));
  std::map<std::string_view, std::size_t> recipe_of;
  for (const abacus::Recipe& recipe : abacus::recipes()) {
    recipe_of[recipe.product.name()] = replay.recipes.size();
    ResolvedRecipe resolved{recipe.product.index(), {}};
    for (const abacus::RecipeTerm& term : recipe.terms()) {
      resolved.terms.emplace_back(term.ingredient.index(), term.quantity);
    }
    replay.recipes.push_back(resolved);
  }
  replay.quantity = fields.index_of("编辑框_数量");
  replay.unit_cost = fields.index_of("编辑框_单个成本");
  replay.unit_price = fields.index_of("编辑框_售价");
  const std::map<std::string_view, double> fee_rates{
      {"编辑框_5实际收益", 0.05}, {"编辑框_3实际收益", 0.03}, {"编辑框_1实际收益", 0.01}};

  fields.set_write_observer([&](std::string_view name, std::string_view text) {
    const FieldIndex written = fields.index_of(name);
    if (fields.handler_depth() == 0) {
      replay.steps.push_back({ReplayStep::Kind::assign, written, 0, 0, std::string(text)});
    } else if (const auto recipe = recipe_of.find(name); recipe != recipe_of.end()) {
      replay.steps.push_back({ReplayStep::Kind::recipe, written, recipe->second, 0, {}});
    } else if (const auto fee = fee_rates.find(name); fee != fee_rates.end()) {
      replay.steps.push_back({ReplayStep::Kind::net_return, written, 0, fee->second, {}});
    } else {
      replay.steps.push_back({ReplayStep::Kind::total_price, written, 0, 0, {}});
    }
  });
  workload.run(calculator, field, 0);
  return replay;
}

[[gnu::noinline]] void run_replay(Replay& replay) {
  using abacus::to_number;
  using abacus::to_text;
  std::vector<std::string>& texts = replay.texts;
  for (const ReplayStep& step : replay.steps) {
    switch (step.kind) {
      case ReplayStep::Kind::assign:
        texts[step.field] = step.text;
        break;
      case ReplayStep::Kind::recipe: {
        const ResolvedRecipe& recipe = replay.recipes[step.recipe];
        double values[3] = {};
        for (std::size_t term = 0; term < recipe.terms.size(); ++term) {
          const double number = to_number(texts[recipe.terms[term].first]);
          values[term] = recipe.terms[term].second == 1
                             ? number
                             : abacus::mul(number, recipe.terms[term].second);
        }
        texts[step.field] =
            to_text(recipe.terms.size() == 3 ? abacus::sum3(values[0], values[1], values[2])
                                             : abacus::add(values[0], values[1]));
        break;
      }
      case ReplayStep::Kind::total_price:
        texts[step.field] = to_text(
            abacus::mul(to_number(texts[replay.unit_price]), to_number(texts[replay.quantity])));
        break;
      case ReplayStep::Kind::net_return: {
        const double price = to_number(texts[replay.unit_price]);
        const double margin =
            to_number(to_text(abacus::sub(price, to_number(texts[replay.unit_cost]))));
        texts[step.field] =
            to_text(abacus::sub(abacus::mul(margin, to_number(texts[replay.quantity])),
                                abacus::mul(price, step.fee_rate)));
        break;
      }
    }
  }
}

void replayed(benchmark::State& state, const Workload& workload) {
  Replay replay = record_replay(workload);
  for (auto _ : state) {
    run_replay(replay);
    benchmark::DoNotOptimize(replay.texts.data());
    benchmark::ClobberMemory();
  }
  state.counters["writes"] = static_cast<double>(replay.steps.size());
}

void on_calculator(benchmark::State& state, const Workload& workload) {
  Calculator calculator;
  price_every_material(calculator);
  const FieldIndex field = calculator.fields().index_of(workload.field);
  int iteration = 0;
  for (auto _ : state) workload.run(calculator, field, iteration++);
  state.counters["writes"] = static_cast<double>(written_texts(workload).size());
}

void bare_conversions(benchmark::State& state, const Workload& workload) {
  const std::vector<std::string> texts = written_texts(workload);
  for (auto _ : state) {
    for (const std::string& text : texts) {
      std::string shown = abacus::to_text(abacus::to_number(text));
      benchmark::DoNotOptimize(shown);
    }
  }
  state.counters["writes"] = static_cast<double>(texts.size());
}

void print_ratios(const abacus::bench::RatioReporter& reporter) {
  for (const Workload& workload : kWorkloads) {
    const std::string name = workload.name;
    const std::optional<double> store = reporter.time_of(name + "/calculator");
    if (!store) continue;
    std::printf("%-26s %8.3f us\n", workload.name, *store / 1000);
    for (const std::string baseline : {"replay", "bare"}) {
      const std::optional<double> ratio =
          reporter.ratio(name + "/calculator", name + "/" + baseline);
      if (!ratio) continue;
      std::printf("  ratio calculator/%-6s %.2f  (against %.3f us)\n", baseline.c_str(), *ratio,
                  *reporter.time_of(name + "/" + baseline) / 1000);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Workload& workload : kWorkloads) {
    benchmark::RegisterBenchmark((std::string(workload.name) + "/calculator").c_str(),
                                 on_calculator, workload);
    benchmark::RegisterBenchmark((std::string(workload.name) + "/replay").c_str(), replayed,
                                 workload);
    benchmark::RegisterBenchmark((std::string(workload.name) + "/bare").c_str(), bare_conversions,
                                 workload);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  abacus::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  print_ratios(reporter);
  benchmark::Shutdown();
  return 0;
}
