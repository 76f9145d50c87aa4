#pragma once

// Fixed sets of inputs, the same on every platform, whose results are folded
// into digests. The host checks every one of them against the exact GMP
// reference; other platforms compare their digests with the host's.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace abacus::sweep {

// Prices as players type them: up to five integer digits and one to seven
// fraction digits, some negative. "0.064186" is the kind of text that a
// quotient rounded twice reads one step off.
std::vector<std::string> short_decimal_texts();

// Texts for the full reading: up to 24 significant digits, exponents across
// the double range and past it.
std::vector<std::string> long_decimal_texts();

// Finite doubles for the writers: any bit pattern, and prices with their
// products and sums.
std::vector<double> values_to_write();

// Operand triples for the arithmetic, NaNs quiet.
struct Operands {
  double a;
  double b;
  double c;
};
std::vector<Operands> arithmetic_operands();

// FNV-1a, 64 bits.
class Digest {
 public:
  void add(std::uint64_t value);
  void add(std::string_view text);
  std::uint64_t value() const { return state_; }

 private:
  std::uint64_t state_ = 0xCBF29CE484222325;
};

}  // namespace abacus::sweep
