// Arbitrary bytes as a price text: reading never crashes and never gives a
// NaN, and a finite result survives writing and reading back unless it lies
// below the normal range, where the doubles are spaced wider than the
// 13-digit texts near some powers of ten ("1e-311" comes back as
// "9.999999999999e-312").

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "field_model/number_text.h"

namespace {

void check(double value) {
  if (std::isnan(value)) std::abort();
  if (!std::isfinite(value)) return;
  // At longest "-1.234567890123e-308" and "-1.23457e-308".
  const std::string text = abacus::to_text(value);
  if (text.empty() || text.size() > 20) std::abort();
  const bool normal_or_zero = value == 0 || std::fabs(value) >= std::numeric_limits<double>::min();
  if (normal_or_zero && abacus::to_text(abacus::to_number(text)) != text) std::abort();
  const std::string short_text = abacus::to_short_text(value);
  if (short_text.empty() || short_text.size() > 13) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(abacus::to_number(text));
  check(abacus::to_number_unfolded(text));
  return 0;
}
