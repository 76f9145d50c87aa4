/*
 * Checks the single-precision tidy against the exact reference, one 32-bit pattern at a time.
 * `sweep` turns each pattern into a float and counts NaNs without checking them. Finite floats go
 * in as nine-digit text and infinities as ±1e39, and the tidy's output is compared with the
 * reference's six-digit text. `sweep_in_threads` interleaves the same patterns over several
 * threads, adds up the per-thread counts, and reports the kept mismatches on the calling thread
 * once every worker has joined.
 */
#include "float_tidy_sweep.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "field_model/input_kind.h"
#include "number_reference.h"

namespace abacus::float_sweep {

namespace {

// Nine significant digits read back as the same float even through a double:
// the text lies far closer to the float than any halfway point does.
std::string nine_digit_text(float value) {
  char digits[32];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 9).ptr;
  return std::string(digits, end);
}

std::string expected_tidy(float value) {
  // An infinity must come out in the field's "1.#INF" form, which the reference `to_text` cannot
  // write because it handles finite values only.
  if (std::isinf(value)) return value < 0 ? "-1.#INF" : "1.#INF";
  const std::string text = reference::to_text(static_cast<double>(value), 6);
  // The reference writes both zeros as "0", since -0 == 0, but the tidy empties a zero field, so
  // either zero expects "".
  return text == "0" ? std::string() : text;
}

// A systematic fault would otherwise keep billions of them.
constexpr std::size_t kKeptMismatches = 100;

std::string input_text(float value) {
  // 1e39 lies beyond the largest float (about 3.4e38), so this text reads as the infinity of that
  // sign.
  if (std::isinf(value)) return value < 0 ? "-1e39" : "1e39";
  return nine_digit_text(value);
}

}  // namespace

Counts& Counts::operator+=(const Counts& other) {
  checked += other.checked;
  not_a_number += other.not_a_number;
  mismatches += other.mismatches;
  return *this;
}

Counts sweep(std::uint64_t first, std::uint64_t end, std::uint64_t stride,
             const std::function<void(const Mismatch&)>& report) {
  Counts counts;
  // The pattern is 64-bit so that `end` can be 2^32 and the loop still stops instead of wrapping
  // around.
  for (std::uint64_t pattern = first; pattern < end; pattern += stride) {
    const auto bits = static_cast<std::uint32_t>(pattern);
    const float value = std::bit_cast<float>(bits);
    if (std::isnan(value)) {
      ++counts.not_a_number;
      continue;
    }
    ++counts.checked;
    const std::string input = input_text(value);
    std::string tidied = tidy(InputKind::single_precision, input);
    std::string expected = expected_tidy(value);
    if (tidied == expected) continue;
    ++counts.mismatches;
    report({bits, input, std::move(tidied), std::move(expected)});
  }
  return counts;
}

Counts sweep_in_threads(std::uint64_t first, std::uint64_t end, std::uint64_t stride, int threads,
                        const std::function<void(const Mismatch&)>& report) {
  // One thread reports every mismatch directly, with no cap of 100.
  if (threads <= 1) return sweep(first, end, stride, report);
  std::vector<Counts> counts(static_cast<std::size_t>(threads));
  std::vector<Mismatch> mismatches;
  std::mutex mismatches_lock;
  std::vector<std::thread> workers;
  for (int part = 0; part < threads; ++part) {
    workers.emplace_back([&, part] {
      // Part p starts p strides in and steps `threads` strides. With threads 2 and stride 97 from
      // F, part 0 takes F, F+194, … and part 1 takes F+97, F+291, …, which together give exactly
      // `sweep`'s patterns. Each thread writes only its own `counts` slot, so that vector needs no
      // lock.
      counts[static_cast<std::size_t>(part)] =
          sweep(first + static_cast<std::uint64_t>(part) * stride, end,
                stride * static_cast<std::uint64_t>(threads), [&](const Mismatch& mismatch) {
                  const std::lock_guard lock(mismatches_lock);
                  // Only the kept list is capped; each thread's `mismatches` count still counts
                  // every mismatch.
                  if (mismatches.size() < kKeptMismatches) mismatches.push_back(mismatch);
                });
    });
  }
  // Joining comes before the counts are read and before `report` runs, so `report` is only ever
  // called from this thread.
  for (std::thread& worker : workers) worker.join();
  Counts total;
  for (const Counts& part : counts) total += part;
  for (const Mismatch& mismatch : mismatches) report(mismatch);
  return total;
}

}  // namespace abacus::float_sweep
