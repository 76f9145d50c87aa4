#pragma once

// What the compiler and the processor offer that the exact arithmetic and the
// number conversions depend on, decided here once. Each fact is a macro, for
// code that only compiles where it holds, and a constant for the rest.

#include <cfloat>

// 128-bit whole numbers: GCC and Clang have them on 64-bit targets, 32-bit
// targets and MSVC do not. ABACUS_WITHOUT_INT128 builds the code that does
// without them, so that it is tested at full speed where they exist.
#if defined(__SIZEOF_INT128__)
#define ABACUS_COMPILER_HAS_INT128 1
#else
#define ABACUS_COMPILER_HAS_INT128 0
#endif
#if ABACUS_COMPILER_HAS_INT128 && !defined(ABACUS_WITHOUT_INT128)
#define ABACUS_HAS_INT128 1
#else
#define ABACUS_HAS_INT128 0
#endif

// Each double operation rounds once, to double. Under x87 evaluation
// (FLT_EVAL_METHOD 2, GCC's default on 32-bit x86) an operation rounds to the
// x87 precision first and again when stored: a quotient can then land one
// step off.
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
#define ABACUS_DOUBLE_ROUNDS_ONCE 1
#else
#define ABACUS_DOUBLE_ROUNDS_ONCE 0
#endif

// long double is the x87 80-bit format (64-bit significand): x86 with GCC,
// Clang or mingw-w64. MSVC's long double is a plain double.
#if defined(LDBL_MANT_DIG) && LDBL_MANT_DIG == 64
#define ABACUS_HAS_NATIVE_X87 1
#else
#define ABACUS_HAS_NATIVE_X87 0
#endif

// The x87 control word can be read and set with GCC-style inline assembly.
#if ABACUS_HAS_NATIVE_X87 && (defined(__i386__) || defined(__x86_64__)) && defined(__GNUC__)
#define ABACUS_HAS_X87_CONTROL_WORD 1
#else
#define ABACUS_HAS_X87_CONTROL_WORD 0
#endif

namespace abacus::platform {

inline constexpr bool has_int128 = ABACUS_HAS_INT128 != 0;
inline constexpr bool double_rounds_once = ABACUS_DOUBLE_ROUNDS_ONCE != 0;
inline constexpr bool has_native_x87 = ABACUS_HAS_NATIVE_X87 != 0;
inline constexpr bool has_x87_control_word = ABACUS_HAS_X87_CONTROL_WORD != 0;

}  // namespace abacus::platform
