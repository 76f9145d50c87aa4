#pragma once

namespace abacus {

// Every sum, difference and product of the calculators: the exact result is
// rounded to a 64-bit significand (ties to even, unbounded exponent), then to
// a double (ties to even). Overflow gives an infinity; an invalid operation
// gives the NaN with bit pattern FFF8000000000000. The result is the same on
// every platform.
double mul(double a, double b);
double add(double a, double b);
double sub(double a, double b);

// (a + b) + c where the partial sum a + b stays at 64-bit precision and only
// the final sum is rounded to a double: how a three-term recipe adds up.
double sum3(double a, double b, double c);

// The two ways of computing the rule. `portable` uses only integer and double
// operations; `native` uses the x87 80-bit long double and exists only where
// long double has a 64-bit significand (ABACUS_HAS_NATIVE_X87 is then 1).
// The public functions above use the native path where it exists.
namespace portable {
double mul(double a, double b);
double add(double a, double b);
double sub(double a, double b);
double sum3(double a, double b, double c);
}  // namespace portable

}  // namespace abacus

#include "field_model/platform_features.h"
#if ABACUS_HAS_NATIVE_X87
namespace abacus::native {
double mul(double a, double b);
double add(double a, double b);
double sub(double a, double b);
double sum3(double a, double b, double c);
}  // namespace abacus::native
#endif
