// The portable arithmetic against the x87 one on the same price-like
// operands. Prints the portable/native time ratio of each workload last;
// the aim is at most 3 for every workload. Both paths are called through
// the same out-of-line functions, so neither gains from inlining.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "field_model/arithmetic.h"
#include "ratio_reporter.h"

namespace {

// Each benchmark round walks all 4096 operands. The loops below also pair index i with its mirror,
// operand_count - 1 - i, so two values drawn far apart are combined.
constexpr std::size_t operand_count = 4096;

// Three parallel arrays of length operand_count. Entry i of each was drawn in the same loop step.
struct Operands {
  std::vector<double> price;
  std::vector<double> other_price;
  std::vector<double> quantity;
};

// Prices with two or three decimals, as players type them, and whole-number
// recipe quantities.
const Operands& price_operands() {
  // Built once on first use from the fixed seed 42, so every benchmark and both paths read
  // identical operands in every run.
  static const Operands operands = [] {
    std::mt19937_64 random(42);
    Operands made;
    for (std::size_t i = 0; i < operand_count; ++i) {
      // One draw chooses the decimals for both prices of this index. For example, a draw of
      // 1234567 gives 12345.67 over 100 or 1234.567 over 1000. Prices stay below 100000, other
      // prices below 10000, and quantities run from 1 to 20.
      const double divisor = random() % 2 == 0 ? 100.0 : 1000.0;
      made.price.push_back(static_cast<double>(random() % 10'000'000) / divisor);
      made.other_price.push_back(static_cast<double>(random() % 1'000'000) / divisor);
      made.quantity.push_back(static_cast<double>(1 + random() % 20));
    }
    return made;
  }();
  return operands;
}

// A Path for the templates below. Each static member only forwards to the portable function of the
// same name, so a template's body is shared by both paths.
struct PortablePath {
  static double mul(double a, double b) { return abacus::portable::mul(a, b); }
  static double add(double a, double b) { return abacus::portable::add(a, b); }
  static double sub(double a, double b) { return abacus::portable::sub(a, b); }
  static double sum3(double a, double b, double c) { return abacus::portable::sum3(a, b, c); }
};

#if ABACUS_HAS_NATIVE_X87
// Present only when ABACUS_HAS_NATIVE_X87 is set. Without it, no native benchmarks are registered
// and main prints no ratio lines.
struct NativePath {
  static double mul(double a, double b) { return abacus::native::mul(a, b); }
  static double add(double a, double b) { return abacus::native::add(a, b); }
  static double sub(double a, double b) { return abacus::native::sub(a, b); }
  static double sum3(double a, double b, double c) { return abacus::native::sum3(a, b, c); }
};
#endif

// Two recipe terms, their three-term total, a 5 % fee taken off and a sum.
template <typename Path>
void mixed(benchmark::State& state) {
  const Operands& operands = price_operands();
  std::vector<double> results(operand_count);
  for (auto _ : state) {
    for (std::size_t i = 0; i < operand_count; ++i) {
      // The second term uses the mirrored quantity, so the two terms of one index usually have
      // different multipliers.
      const double first_term = Path::mul(operands.price[i], operands.quantity[i]);
      const double second_term =
          Path::mul(operands.other_price[i], operands.quantity[operand_count - 1 - i]);
      const double total =
          Path::sum3(first_term, second_term, operands.price[operand_count - 1 - i]);
      // A 5 % fee taken off: for a total of 200 this is 200 - 10 = 190.
      const double net = Path::sub(total, Path::mul(total, 0.05));
      results[i] = Path::add(net, first_term);
    }
    // These keep the stores into results from being dropped as unused.
    benchmark::DoNotOptimize(results.data());
    benchmark::ClobberMemory();
  }
  // Six calls per operand (three mul, one sum3, one sub, one add), so items per second counts
  // arithmetic calls, not operands.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * operand_count * 6));
}

template <typename Path>
void products(benchmark::State& state) {
  const Operands& operands = price_operands();
  std::vector<double> results(operand_count);
  for (auto _ : state) {
    for (std::size_t i = 0; i < operand_count; ++i) {
      results[i] = Path::mul(operands.price[i], operands.other_price[i]);
    }
    benchmark::DoNotOptimize(results.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * operand_count));
}

template <typename Path>
void sums(benchmark::State& state) {
  const Operands& operands = price_operands();
  std::vector<double> results(operand_count);
  for (auto _ : state) {
    for (std::size_t i = 0; i < operand_count; ++i) {
      // Despite the name, this times sub; prices minus other prices.
      results[i] = Path::sub(operands.price[i], operands.other_price[i]);
    }
    benchmark::DoNotOptimize(results.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * operand_count));
}

template <typename Path>
void three_term_sums(benchmark::State& state) {
  const Operands& operands = price_operands();
  std::vector<double> results(operand_count);
  for (auto _ : state) {
    for (std::size_t i = 0; i < operand_count; ++i) {
      // The third addend is the mirrored price, as in the mixed workload's total.
      results[i] = Path::sum3(operands.price[i], operands.other_price[i],
                              operands.price[operand_count - 1 - i]);
    }
    benchmark::DoNotOptimize(results.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * operand_count));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("mixed/portable", mixed<PortablePath>);
  benchmark::RegisterBenchmark("products/portable", products<PortablePath>);
  benchmark::RegisterBenchmark("sums/portable", sums<PortablePath>);
  benchmark::RegisterBenchmark("three_term_sums/portable", three_term_sums<PortablePath>);
#if ABACUS_HAS_NATIVE_X87
  benchmark::RegisterBenchmark("mixed/native", mixed<NativePath>);
  benchmark::RegisterBenchmark("products/native", products<NativePath>);
  benchmark::RegisterBenchmark("sums/native", sums<NativePath>);
  benchmark::RegisterBenchmark("three_term_sums/native", three_term_sums<NativePath>);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Asks the reporter for the real clock for the timings it compares.
  abacus::bench::RatioReporter reporter(abacus::bench::RatioReporter::Clock::real);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // When a pair has no ratio, such as when the native path was not built or a filter skipped one
  // side, that workload prints nothing.
  for (const std::string workload : {"mixed", "products", "sums", "three_term_sums"}) {
    if (const auto ratio = reporter.ratio(workload + "/portable", workload + "/native")) {
      std::printf("ratio portable/native %-16s %.2f\n", workload.c_str(), *ratio);
    }
  }
  benchmark::Shutdown();
  return 0;
}
