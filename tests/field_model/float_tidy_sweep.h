#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A float field's tidy checked on single-precision bit patterns against the
// exact GMP reference. Each finite pattern goes in as the nine-digit text
// that reads back as exactly that float; it must come out as the reference
// writes the float with six digits ("0" as the empty text). The infinities
// go in as "1e39" and "-1e39". No text reads as a NaN, so NaN patterns are
// counted, never checked.
namespace abacus::float_sweep {

struct Mismatch {
  std::uint32_t bits;
  std::string input;
  std::string tidied;
  std::string expected;
};

struct Counts {
  std::uint64_t checked = 0;
  std::uint64_t not_a_number = 0;
  std::uint64_t mismatches = 0;

  Counts& operator+=(const Counts& other);
};

// The patterns first, first + stride, first + 2 × stride, ... below `end`
// (at most 2^32). Each mismatch is handed to `report`, which may be called
// from the calling thread only.
Counts sweep(std::uint64_t first, std::uint64_t end, std::uint64_t stride,
             const std::function<void(const Mismatch&)>& report);

// The same patterns shared out over `threads` threads, each taking every
// threads-th one of them; the first 100 mismatches are reported after all
// have finished.
Counts sweep_in_threads(std::uint64_t first, std::uint64_t end, std::uint64_t stride, int threads,
                        const std::function<void(const Mismatch&)>& report);

}  // namespace abacus::float_sweep
