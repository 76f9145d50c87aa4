#pragma once

// The faults a main window's build may throw, and what leaves its
// constructor through rethrow_start_up_fault, as one table of cases.

#include <new>
#include <stdexcept>
#include <string_view>

namespace abacus {

enum class FaultLeaves {
  as_it_is,                // the same runtime_error object
  as_a_new_runtime_error,  // a std::runtime_error with the fault's what()
  untouched,               // no std::exception: not caught on the way
};

struct StartUpFaultCase {
  std::string_view name;
  void (*fault)();
  FaultLeaves leaves;
  std::string_view message;  // what() of the fault that leaves; none when untouched
};

inline constexpr StartUpFaultCase kStartUpFaultCases[] = {
    {"a_runtime_error_goes_on", [] { throw std::runtime_error("no window"); },
     FaultLeaves::as_it_is, "no window"},
    {"a_kind_of_runtime_error_goes_on", [] { throw std::range_error("out of range"); },
     FaultLeaves::as_it_is, "out of range"},
    {"a_logic_error_becomes_a_runtime_error", [] { throw std::logic_error("no second window"); },
     FaultLeaves::as_a_new_runtime_error, "no second window"},
    {"an_out_of_range_becomes_a_runtime_error", [] { throw std::out_of_range("no row 99"); },
     FaultLeaves::as_a_new_runtime_error, "no row 99"},
    {"a_bad_alloc_becomes_a_runtime_error", [] { throw std::bad_alloc(); },
     FaultLeaves::as_a_new_runtime_error, "std::bad_alloc"},
    {"a_fault_of_no_standard_kind_goes_on_untouched", [] { throw 7; }, FaultLeaves::untouched, ""},
};

}  // namespace abacus
