// Arbitrary bytes as the text of a field of every kind: tidying never
// crashes, and tidying the tidied text again changes nothing, except that an
// infinity ("1.#INF") reads back as 1, and that a double below the normal
// range may move once more ("1e-311" becomes "9.999999999999e-312", whose
// doubles lie wider apart than 13 digits there) and then stays.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "field_model/input_kind.h"
#include "field_model/number_text.h"

namespace {

bool is_infinity_text(std::string_view text) {
  return text == "1.#INF" || text == "-1.#INF";
}

bool is_subnormal_text(std::string_view text) {
  const double value = abacus::to_number(text);
  return value != 0 && std::fabs(value) < std::numeric_limits<double>::min();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using abacus::InputKind;
  if (abacus::tidy(InputKind::read_only, text) != text) std::abort();
  for (const InputKind kind :
       {InputKind::integer, InputKind::single_precision, InputKind::double_precision}) {
    const std::string once = abacus::tidy(kind, text);
    if (once == "0") std::abort();
    if (is_infinity_text(once)) continue;
    const std::string twice = abacus::tidy(kind, once);
    if (twice == once) continue;
    if (kind != InputKind::double_precision || !is_subnormal_text(once)) std::abort();
    if (abacus::tidy(kind, twice) != twice) std::abort();
  }
  return 0;
}
