/*
 * Sets the floating-point state the arithmetic needs and checks it: the default environment with
 * round to nearest, plus, where the x87 control word is reachable, a 64-bit significand.
 */
#include "field_model/arithmetic_environment.h"

#include <cfenv>

#include "field_model/platform_features.h"
#include "field_model/x87_control_word.h"

namespace abacus {

void reset_arithmetic_environment() {
  // Restoring the default environment first means the rounding mode set next is not overwritten by
  // it.
  std::fesetenv(FE_DFL_ENV);
  std::fesetround(FE_TONEAREST);
#if ABACUS_HAS_X87_CONTROL_WORD
  // Some C runtimes' default environment selects a 53-bit significand.
  const auto word = static_cast<unsigned short>(
      (x87::control_word() & ~(x87::precision_bits | x87::rounding_bits)) |
      x87::extended_precision | x87::exception_masks);
  x87::set_control_word(word);
#endif
}

bool arithmetic_environment_is_ready() {
  if (std::fegetround() != FE_TONEAREST) return false;
#if ABACUS_HAS_X87_CONTROL_WORD
  const unsigned short word = x87::control_word();
  if ((word & x87::precision_bits) != x87::extended_precision) return false;
  // An x87 rounding field of zero selects round to nearest.
  if ((word & x87::rounding_bits) != 0) return false;
#endif
  return true;
}

}  // namespace abacus
