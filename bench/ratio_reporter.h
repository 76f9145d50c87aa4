#pragma once

// The usual console table, plus each benchmark's time per iteration kept by
// name, so that a benchmark binary can print its ratios against a baseline
// measured in the same run once the table is done.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace abacus::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  enum class Clock { cpu, real };

  // Plain output: the ratios are printed after the table and read in logs,
  // where colour codes would only get in the way.
  explicit RatioReporter(Clock clock = Clock::cpu) : ConsoleReporter(OO_None), clock_(clock) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        times_[run.benchmark_name()] =
            clock_ == Clock::cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The time per iteration in the benchmark's own unit, if it ran.
  std::optional<double> time_of(const std::string& name) const {
    const auto found = times_.find(name);
    if (found == times_.end()) return std::nullopt;
    return found->second;
  }

  // ours / baseline, if both ran and the baseline took any time.
  std::optional<double> ratio(const std::string& ours, const std::string& baseline) const {
    const std::optional<double> ours_time = time_of(ours);
    const std::optional<double> baseline_time = time_of(baseline);
    if (!ours_time || !baseline_time || *baseline_time <= 0) return std::nullopt;
    return *ours_time / *baseline_time;
  }

 private:
  Clock clock_;
  std::map<std::string, double> times_;
};

}  // namespace abacus::bench
