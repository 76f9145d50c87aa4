#pragma once

// What the compiler and the processor offer that the exact arithmetic and the
// number conversions depend on, decided here once. Each fact is a macro, for
// code that only compiles where it holds, and a constant for the rest.

#include <cfloat>
#include <version>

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

// WebAssembly rounds to nearest and nothing else; its C library's
// fesetround accepts another rounding and changes nothing.
#if defined(__wasm__)
#define ABACUS_HAS_ROUNDING_MODES 0
#else
#define ABACUS_HAS_ROUNDING_MODES 1
#endif

// A WebAssembly program starts threads only when built for shared memory,
// which a page opened from disk cannot have.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define ABACUS_HAS_THREADS 0
#else
#define ABACUS_HAS_THREADS 1
#endif

// Emscripten's C library accepts any locale name and keeps the decimal
// point '.' in all of them: its printf never writes a comma.
#if defined(__EMSCRIPTEN__)
#define ABACUS_HAS_DECIMAL_COMMA_LOCALES 0
#else
#define ABACUS_HAS_DECIMAL_COMMA_LOCALES 1
#endif

// The standard library's parts that older libc++ versions lack (Emscripten
// 3.1.6 brings libc++ 13). Where one is missing, the code that needs it
// takes a substitute that gives the same results.
#if defined(__cpp_lib_bit_cast)
#define ABACUS_HAS_BIT_CAST 1
#else
#define ABACUS_HAS_BIT_CAST 0
#endif
#if defined(__cpp_lib_ranges)
#define ABACUS_HAS_RANGES_ALGORITHMS 1
#else
#define ABACUS_HAS_RANGES_ALGORITHMS 0
#endif
// Floating-point std::to_chars and std::from_chars. libstdc++ has both but
// leaves __cpp_lib_to_chars undefined where the C library lacks uselocale
// (mingw-w64), so the library's version decides: libc++ has to_chars from
// version 14 and from_chars from version 20. ABACUS_WITHOUT_FLOATING_CHARCONV
// builds the substitutes where the library has both, so that a test can
// hold them against it.
#if (defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000) || \
    defined(ABACUS_WITHOUT_FLOATING_CHARCONV)
#define ABACUS_HAS_FLOATING_TO_CHARS 0
#else
#define ABACUS_HAS_FLOATING_TO_CHARS 1
#endif
#if (defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 20000) || \
    defined(ABACUS_WITHOUT_FLOATING_CHARCONV)
#define ABACUS_HAS_FLOATING_FROM_CHARS 0
#else
#define ABACUS_HAS_FLOATING_FROM_CHARS 1
#endif

namespace abacus::platform {

inline constexpr bool has_int128 = ABACUS_HAS_INT128 != 0;
inline constexpr bool double_rounds_once = ABACUS_DOUBLE_ROUNDS_ONCE != 0;
inline constexpr bool has_native_x87 = ABACUS_HAS_NATIVE_X87 != 0;
inline constexpr bool has_x87_control_word = ABACUS_HAS_X87_CONTROL_WORD != 0;
inline constexpr bool has_rounding_modes = ABACUS_HAS_ROUNDING_MODES != 0;
inline constexpr bool has_threads = ABACUS_HAS_THREADS != 0;
inline constexpr bool has_decimal_comma_locales = ABACUS_HAS_DECIMAL_COMMA_LOCALES != 0;
inline constexpr bool has_bit_cast = ABACUS_HAS_BIT_CAST != 0;
inline constexpr bool has_ranges_algorithms = ABACUS_HAS_RANGES_ALGORITHMS != 0;
inline constexpr bool has_floating_to_chars = ABACUS_HAS_FLOATING_TO_CHARS != 0;
inline constexpr bool has_floating_from_chars = ABACUS_HAS_FLOATING_FROM_CHARS != 0;

}  // namespace abacus::platform
