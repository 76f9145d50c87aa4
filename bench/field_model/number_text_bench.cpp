// The number text conversions against the standard library on the same
// inputs: to_number against std::from_chars, to_text against
// snprintf("%.13g"). Prints the time ratio of each workload last; the aims
// are at most 1.5 for reading typical prices and at most 1.0 for writing.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "field_model/number_text.h"
#include "ratio_reporter.h"

namespace {

// Every input list holds this many entries, so reading and writing workloads process the same
// count.
constexpr std::size_t kInputCount = 4096;

// Cycles the pattern until kInputCount entries exist. An 8-text pattern appears 512 times.
std::vector<std::string> repeated(const std::vector<std::string>& pattern) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < kInputCount; ++i) texts.push_back(pattern[i % pattern.size()]);
  return texts;
}

// What players type into price fields, and prices of the same shape.
const std::vector<std::string>& typical_texts() {
  // Four hand-picked texts come first, then random prices from the fixed seed 42 until the list is
  // full.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> made = {"12", "3070.95", "0.05", "125000"};
    std::mt19937_64 random(42);
    while (made.size() < kInputCount) {
      // Cents below 10,000,000. A fraction is written only when the cents are not whole. Adding
      // 100 and dropping the first digit pads it to two places: 123405 becomes "1234.05", 1250
      // becomes "12.50", 5000 becomes "50".
      const auto cents = random() % 10'000'000;
      std::string text = std::to_string(cents / 100);
      if (cents % 100 != 0) {
        text += '.';
        text += std::to_string(100 + cents % 100).substr(1);
      }
      made.push_back(text);
    }
    return made;
  }();
  return texts;
}

// Texts that leave the fast path: long mantissas and exponents.
const std::vector<std::string>& long_texts() {
  // Eight texts cycled: long mantissas, values near the double limits, and exponents.
  static const std::vector<std::string> texts =
      repeated({"123456789012345678901234567890", "0.000000000000000000012345678901234",
                "6.02214076e23", "1.5e-7", "9007199254740993", "1.7976931348623157e308",
                "2.2250738585072014e-308", "3.14159265358979323846264338327950288"});
  return texts;
}

// Text that is not a number, or only starts with one.
const std::vector<std::string>& junk_texts() {
  // For from_chars, a rejected text such as "-" or "  7 apples" leaves value at 0, and "12abc"
  // reads only its 12.
  static const std::vector<std::string> texts =
      repeated({"abc", "12abc", "1,234", "-", "1e+", "0x1A", "  7 apples", "1.#INF"});
  return texts;
}

// Values fields show: prices, products of prices and quantities, a 5 % fee.
const std::vector<double>& typical_values() {
  // Seed 7, with the shape chosen by i % 4. A price of 12345.67 becomes itself, itself times 1 to
  // 20, its 5 % fee 617.2835, or 95 % of it plus up to 9.99.
  static const std::vector<double> values = [] {
    std::vector<double> made;
    std::mt19937_64 random(7);
    for (std::size_t i = 0; i < kInputCount; ++i) {
      const double price = static_cast<double>(random() % 10'000'000) / 100;
      switch (i % 4) {
        case 0:
          made.push_back(price);
          break;
        case 1:
          made.push_back(price * static_cast<double>(1 + random() % 20));
          break;
        case 2:
          made.push_back(price * 0.05);
          break;
        default:
          made.push_back(price * 0.95 + static_cast<double>(random() % 1000) / 100);
          break;
      }
    }
    return made;
  }();
  return values;
}

void read_with_to_number(benchmark::State& state, const std::vector<std::string>& texts) {
  for (auto _ : state) {
    double sum = 0;
    // Summing and passing the sum to DoNotOptimize keeps each conversion from being removed.
    for (const std::string& text : texts) sum += abacus::to_number(text);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}

void read_with_from_chars(benchmark::State& state, const std::vector<std::string>& texts) {
  for (auto _ : state) {
    double sum = 0;
    for (const std::string& text : texts) {
      double value = 0;
      // The result is ignored. value starts at 0, so any text from_chars cannot read adds 0 to the
      // sum.
      std::from_chars(text.data(), text.data() + text.size(), value);
      sum += value;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}

void write_with_to_text(benchmark::State& state, const std::vector<double>& values) {
  for (auto _ : state) {
    std::size_t length = 0;
    // Summing lengths forces every returned string to be built.
    for (const double value : values) length += abacus::to_text(value).size();
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

// What a field would cost if it used the C library: format, then build the string.
void write_with_snprintf(benchmark::State& state, const std::vector<double>& values) {
  for (auto _ : state) {
    std::size_t length = 0;
    for (const double value : values) {
      char buffer[32];
      // At most thirteen significant digits, so 32 bytes hold every value here.
      const int written = std::snprintf(buffer, sizeof buffer, "%.13g", value);
      // Building a std::string from the buffer matches the string that to_text returns.
      length += std::string(buffer, static_cast<std::size_t>(written)).size();
    }
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

void print_ratio(const abacus::bench::RatioReporter& reporter, const std::string& ours,
                 const std::string& baseline, std::optional<double> aim = std::nullopt) {
  // The reporter gives no ratio when either name did not run, and then nothing is printed.
  const std::optional<double> ratio = reporter.ratio(ours, baseline);
  if (!ratio) return;
  std::printf("ratio %s / %s = %.2f", ours.c_str(), baseline.c_str(), *ratio);
  // Only the typical reading and the writing pair pass an aim, and a ratio above it is flagged.
  if (aim) std::printf(" (aim <= %.1f%s)", *aim, *ratio <= *aim ? "" : ", MISSED");
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  // Pointers to the function-local statics, which live for the whole program.
  const std::vector<std::pair<std::string, const std::vector<std::string>*>> readings = {
      {"typical", &typical_texts()}, {"long", &long_texts()}, {"junk", &junk_texts()}};
  for (const auto& [name, texts] : readings) {
    // These names must match the ones given to print_ratio below, or their ratio line is skipped.
    const std::string prefix = std::string("read_").append(name);
    benchmark::RegisterBenchmark((prefix + "/to_number").c_str(), read_with_to_number, *texts);
    benchmark::RegisterBenchmark((prefix + "/from_chars").c_str(), read_with_from_chars, *texts);
  }
  benchmark::RegisterBenchmark("write_typical/to_text", write_with_to_text, typical_values());
  benchmark::RegisterBenchmark("write_typical/snprintf", write_with_snprintf, typical_values());

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Unlike the arithmetic benchmark, this one keeps the reporter's default clock.
  abacus::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  print_ratio(reporter, "read_typical/to_number", "read_typical/from_chars", 1.5);
  print_ratio(reporter, "read_long/to_number", "read_long/from_chars");
  print_ratio(reporter, "read_junk/to_number", "read_junk/from_chars");
  print_ratio(reporter, "write_typical/to_text", "write_typical/snprintf", 1.0);
  benchmark::Shutdown();
  return 0;
}
