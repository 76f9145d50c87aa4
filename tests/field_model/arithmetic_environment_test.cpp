#include "field_model/arithmetic_environment.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <thread>
#if defined(_WIN32)
#include <windows.h>
#endif

#include "field_model/arithmetic.h"
#include "field_model/double_bits.h"
#include "field_model/platform_features.h"
#include "field_model/x87_control_word.h"

namespace abacus {
namespace {

using double_bits::bits_of;

// 3070.95 × 0.05 rounded to 64 bits and then to a double; rounding once, as
// a 53-bit x87 unit does, gives ...EB.
constexpr std::uint64_t kPriceProductBits = 0x406331851EB851EC;

// What a library loaded at start-up, or a thread made by CreateThread, may
// leave behind: rounding upward and the x87 unit at a 53-bit significand.
void disturb_the_environment() {
  std::fesetround(FE_UPWARD);
#if ABACUS_HAS_X87_CONTROL_WORD
  x87::set_control_word(static_cast<unsigned short>((x87::control_word() & ~x87::precision_bits) |
                                                    x87::double_precision));
#endif
}

TEST(ArithmeticEnvironment, ResetUndoesAChangedEnvironment) {
  disturb_the_environment();
  // With a single rounding, the environment cannot be disturbed.
  EXPECT_EQ(arithmetic_environment_is_ready(), !platform::has_rounding_modes);
  reset_arithmetic_environment();
  EXPECT_TRUE(arithmetic_environment_is_ready());
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
#if ABACUS_HAS_X87_CONTROL_WORD
  const unsigned short word = x87::control_word();
  EXPECT_EQ(word & x87::precision_bits, x87::extended_precision);
  EXPECT_EQ(word & x87::rounding_bits, 0);
  EXPECT_EQ(word & x87::exception_masks, x87::exception_masks);
#endif
  EXPECT_EQ(bits_of(mul(3070.95, 0.05)), kPriceProductBits);
}

// The environment belongs to a thread: a worker resets its own, and the
// main thread's stays as it was.
TEST(ArithmeticEnvironment, AThreadThatComputesResetsItsOwn) {
  if (!platform::has_threads) GTEST_SKIP() << "this platform starts no threads";
  reset_arithmetic_environment();
  std::uint64_t worker_result = 0;
  bool worker_ready = false;
  std::thread worker([&] {
    disturb_the_environment();
    reset_arithmetic_environment();
    worker_ready = arithmetic_environment_is_ready();
    worker_result = bits_of(mul(3070.95, 0.05));
  });
  worker.join();
  EXPECT_TRUE(worker_ready);
  EXPECT_EQ(worker_result, kPriceProductBits);
  EXPECT_TRUE(arithmetic_environment_is_ready());
}

#if defined(_WIN32)
struct ThreadRecord {
  bool ready = false;
  std::uint64_t result = 0;
};

DWORD WINAPI reset_and_compute(LPVOID argument) {
  auto& record = *static_cast<ThreadRecord*>(argument);
  reset_arithmetic_environment();
  record.ready = arithmetic_environment_is_ready();
  record.result = bits_of(mul(3070.95, 0.05));
  return 0;
}

// A thread made by CreateThread starts with the x87 unit at a 53-bit
// significand, unlike the main thread and std::thread: it computes rightly
// only after the reset.
TEST(ArithmeticEnvironment, AThreadMadeByCreateThreadComputesRightAfterTheReset) {
  ThreadRecord record;
  const HANDLE thread = CreateThread(nullptr, 0, reset_and_compute, &record, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  EXPECT_TRUE(record.ready);
  EXPECT_EQ(record.result, kPriceProductBits);
}
#endif

#if ABACUS_HAS_NATIVE_X87 && ABACUS_HAS_X87_CONTROL_WORD && !defined(NDEBUG)
// In a debug build the x87 path refuses to compute at the wrong precision,
// where it would quietly round once.
TEST(ArithmeticEnvironmentDeathTest, X87PathStopsAtTheWrongPrecision) {
  EXPECT_DEATH(
      {
        disturb_the_environment();
        static_cast<void>(native::mul(3070.95, 0.05));
      },
      "arithmetic_environment_is_ready");
}
#endif

}  // namespace
}  // namespace abacus
