// Arbitrary bytes as the text of a field of every kind: tidying never
// crashes, and tidying the tidied text again changes nothing, except that an
// infinity ("1.#INF") reads back as 1.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "field_model/input_kind.h"

namespace {

bool is_infinity_text(std::string_view text) {
  return text == "1.#INF" || text == "-1.#INF";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using abacus::InputKind;
  if (abacus::tidy(InputKind::read_only, text) != text) std::abort();
  for (const InputKind kind :
       {InputKind::integer, InputKind::floating, InputKind::double_precision}) {
    const std::string once = abacus::tidy(kind, text);
    if (once == "0") std::abort();
    if (!is_infinity_text(once) && abacus::tidy(kind, once) != once) std::abort();
  }
  return 0;
}
