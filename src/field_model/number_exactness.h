#pragma once

#include <cstdint>

namespace abacus::detail {

__extension__ typedef unsigned __int128 WideUnsigned;

// Whether decimal × 10^decimal_exponent equals binary × 2^binary_exponent
// exactly. Both significands must be nonzero. Used to spot the rare exact
// ties where the library's ties-to-even rounding differs from ours.
bool decimal_equals_binary(WideUnsigned decimal, int decimal_exponent, std::uint64_t binary,
                           int binary_exponent);

}  // namespace abacus::detail
