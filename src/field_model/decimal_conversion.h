#pragma once

// Conversions between doubles and decimal text as std::from_chars and
// std::to_chars make them. Where the standard library lacks them for
// floating point, well-kept libraries that give the same results stand in
// (platform_features.h decides).

#include <charconv>

namespace abacus::decimal_conversion {

// The double nearest a decimal number (digits with an optional point and
// exponent), ties to even, as std::from_chars reads it: a value whose
// nearest double is an infinity or, from digits that are not all zero, a
// zero gives result_out_of_range and leaves `value` as it was.
std::from_chars_result read(const char* first, const char* last, double& value);

// A finite positive value in scientific form ("d.ddde+XX"), with the fewest
// digits that read back as the value; of several, the nearest, then the even.
std::to_chars_result write_shortest(char* first, char* last, double value);

// The same with `decimals` digits after the point: the exact binary value
// rounded to nearest, ties to even.
std::to_chars_result write_rounded(char* first, char* last, double value, int decimals);

}  // namespace abacus::decimal_conversion
