#pragma once

#include <cstdint>

#include "field_model/extended_number.h"

namespace abacus::detail {

// Whether decimal × 10^decimal_exponent equals binary × 2^binary_exponent
// exactly. Both significands must be nonzero; the decimal one holds up to 24
// digits, more than 64 bits. Used to spot the rare exact ties where the
// library's ties-to-even rounding differs from ours.
bool decimal_equals_binary(extended::Uint128 decimal, int decimal_exponent, std::uint64_t binary,
                           int binary_exponent);

// value × multiplier + addend, or false when that needs more than 128 bits.
bool multiply_add(extended::Uint128& value, std::uint64_t multiplier, std::uint64_t addend);

}  // namespace abacus::detail
