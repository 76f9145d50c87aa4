// Every single-precision bit pattern through the float field's tidy, checked
// against the exact reference. Hours of processor time: built only with
// ABACUS_FLOAT_SWEEP.
//
//   float_tidy_sweep [--threads N] [--part K/N] [--stride S]
//
// --threads shares the work out inside the process; --part K/N takes every
// N-th pattern from the K-th on (0 <= K < N), so that N processes, on one
// machine or several, cover all patterns once; --stride S checks only every
// S-th pattern of that.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "float_tidy_sweep.h"

namespace {

struct Options {
  int threads = 1;
  std::uint64_t part = 0;
  std::uint64_t parts = 1;
  std::uint64_t stride = 1;
};

[[noreturn]] void usage() {
  std::fputs("usage: float_tidy_sweep [--threads N] [--part K/N] [--stride S]\n", stderr);
  std::exit(2);
}

std::uint64_t positive_number(const char* text) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0' || value == 0) usage();
  return value;
}

Options parse(int argc, char** argv) {
  Options options;
  for (int index = 1; index < argc; ++index) {
    const std::string_view option = argv[index];
    if (index + 1 >= argc) usage();
    const char* value = argv[++index];
    if (option == "--threads") {
      options.threads = static_cast<int>(positive_number(value));
    } else if (option == "--stride") {
      options.stride = positive_number(value);
    } else if (option == "--part") {
      const std::string text = value;
      const std::size_t slash = text.find('/');
      if (slash == std::string::npos) usage();
      const std::string part = text.substr(0, slash);
      options.part = part == "0" ? 0 : positive_number(part.c_str());
      options.parts = positive_number(text.substr(slash + 1).c_str());
      if (options.part >= options.parts) usage();
    } else {
      usage();
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  const std::uint64_t stride = options.stride * options.parts;
  const std::uint64_t first = options.part * options.stride;
  std::printf("float tidy sweep: patterns %llu, %llu + %llu, ... below 2^32, %d thread(s)\n",
              static_cast<unsigned long long>(first), static_cast<unsigned long long>(first),
              static_cast<unsigned long long>(stride), options.threads);
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  int shown = 0;
  const abacus::float_sweep::Counts counts = abacus::float_sweep::sweep_in_threads(
      first, std::uint64_t{1} << 32, stride, options.threads,
      [&](const abacus::float_sweep::Mismatch& mismatch) {
        if (++shown > 20) return;
        std::printf("MISMATCH %08x: \"%s\" tidies to \"%s\", expected \"%s\"\n", mismatch.bits,
                    mismatch.input.c_str(), mismatch.tidied.c_str(), mismatch.expected.c_str());
      });
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("checked %llu, NaN patterns not checked %llu, mismatches %llu, %.1f s\n",
              static_cast<unsigned long long>(counts.checked),
              static_cast<unsigned long long>(counts.not_a_number),
              static_cast<unsigned long long>(counts.mismatches), seconds);
  return counts.mismatches == 0 ? 0 : 1;
}
