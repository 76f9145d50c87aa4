#pragma once

// The x87 unit's control word: precision (bits 8-9: 3 is the 64-bit
// significand), rounding (bits 10-11: 0 is to nearest) and the exception
// masks (bits 0-5). Only where ABACUS_HAS_X87_CONTROL_WORD is 1.

#include "field_model/platform_features.h"

#if ABACUS_HAS_X87_CONTROL_WORD

namespace abacus::x87 {

inline constexpr unsigned short precision_bits = 0x0300;
inline constexpr unsigned short extended_precision = 0x0300;
inline constexpr unsigned short double_precision = 0x0200;
inline constexpr unsigned short rounding_bits = 0x0C00;
inline constexpr unsigned short exception_masks = 0x003F;

inline unsigned short control_word() {
  unsigned short word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

inline void set_control_word(unsigned short word) {
  asm volatile("fldcw %0" : : "m"(word));
}

}  // namespace abacus::x87

#endif
