// Pasting hostile price lists into the headless calculator: a million lines
// (a copied window over and over, with junk between) and one line of ten
// million characters, against a baseline measured in the same run:
//   scan: splitting the same text into lines and hashing each line, which
//         touches every byte once and does nothing else.
// Prints the time of each paste (CPU, in ms) and its ratio to the scan last: a paste in
// linear time stays a small constant times the scan, whatever the size.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cost_model/calculator.h"
#include "ratio_reporter.h"
#include "window_model/price_list.h"

namespace {

std::string million_lines() {
  abacus::Calculator calculator;
  calculator.fields().write("编辑框_魔法珍珠", "12.5");
  calculator.fields().write("编辑框_专家HP", "99");
  const std::string window = abacus::price_list_text(calculator.fields(), "\r\n") +
                             "今天的价格\r\n\r\n不存在的材料：5\r\n";
  std::string text;
  std::size_t lines = 0;
  while (lines < 1'000'000) {
    text += window;
    lines += 88 + 3;
  }
  return text;
}

std::string one_long_line() {
  return "魔法珍珠 " + std::string(10'000'000, '7');
}

std::string one_long_label() {
  return std::string(10'000'000, 'x') + " 1";
}

struct Workload {
  const char* name;
  std::string (*make)();
};

const Workload kWorkloads[] = {
    {"million_lines", million_lines},
    {"one_long_line", one_long_line},
    {"one_long_label", one_long_label},
};

void paste(benchmark::State& state, const Workload& workload) {
  const std::string text = workload.make();
  abacus::Calculator calculator;
  for (auto _ : state) {
    // Fields back to empty, so that every round writes and ripples.
    calculator.quick_clear();
    benchmark::DoNotOptimize(abacus::paste_price_list(calculator.fields(), text));
  }
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

void scan(benchmark::State& state, const Workload& workload) {
  const std::string text = workload.make();
  const std::string_view all = text;
  for (auto _ : state) {
    std::size_t digest = 0;
    for (std::size_t start = 0; start <= all.size();) {
      std::size_t end = all.find('\n', start);
      if (end == std::string_view::npos) end = all.size();
      digest ^= std::hash<std::string_view>{}(all.substr(start, end - start));
      start = end + 1;
    }
    benchmark::DoNotOptimize(digest);
  }
}

void print_ratios(const abacus::bench::RatioReporter& reporter) {
  for (const Workload& workload : kWorkloads) {
    const std::string name = workload.name;
    const std::optional<double> pasted = reporter.time_of(name + "/paste");
    const std::optional<double> ratio = reporter.ratio(name + "/paste", name + "/scan");
    if (!pasted || !ratio) continue;
    std::printf("%-16s paste %8.1f ms  ratio paste/scan %.2f  (scan %.1f ms)\n", workload.name,
                *pasted, *ratio, *reporter.time_of(name + "/scan"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Workload& workload : kWorkloads) {
    benchmark::RegisterBenchmark((std::string(workload.name) + "/paste").c_str(), paste, workload)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string(workload.name) + "/scan").c_str(), scan, workload)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  abacus::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  print_ratios(reporter);
  benchmark::Shutdown();
  return 0;
}
