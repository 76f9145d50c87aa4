/*
 * Throws each row's fault and calls rethrow_start_up_fault from inside the catch-all that holds
 * it, keeping the fault in `thrown`. What leaves is then checked against the row: a runtime_error
 * carrying the row's message, either the thrown object itself or a plain runtime_error; anything
 * else must be the very exception kept in `thrown`.
 */
#include "window_model/start_up_fault.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "window_model/start_up_fault_cases.h"

namespace abacus {
namespace {

class StartUpFaults : public ::testing::TestWithParam<StartUpFaultCase> {};

TEST_P(StartUpFaults, LeaveTheBuildAsTheTableSays) {
  const StartUpFaultCase& fault = GetParam();
  std::exception_ptr thrown;
  try {
    try {
      fault.fault();
    } catch (...) {
      thrown = std::current_exception();
      // Must run inside this handler, while the fault is still the current exception.
      rethrow_start_up_fault();
    }
    FAIL() << "nothing left the build";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(fault.leaves, FaultLeaves::untouched);
    EXPECT_EQ(error.what(), fault.message);
    // The same object goes on, or a runtime_error of its own, never a kind.
    bool same_object = false;
    try {
      std::rethrow_exception(thrown);
    } catch (const std::exception& original) {
      same_object = &original == &error;
    }
    EXPECT_EQ(same_object, fault.leaves == FaultLeaves::as_it_is);
    if (!same_object) {
      EXPECT_EQ(typeid(error), typeid(std::runtime_error));
    }
  } catch (...) {
    EXPECT_EQ(fault.leaves, FaultLeaves::untouched);
    // Comparing exception_ptrs checks that it is the same exception, not merely one of the same
    // kind.
    EXPECT_EQ(std::current_exception(), thrown);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, StartUpFaults, ::testing::ValuesIn(kStartUpFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
