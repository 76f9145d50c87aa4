#pragma once

namespace abacus {

// Called from a `catch (...)` around the building of a main window: throws
// the fault being handled on as a std::runtime_error with the same message,
// so that the start routine and the tests know one kind of start-up fault.
// A runtime_error (or one of its kinds) goes on as it is, any other
// std::exception as a new runtime_error with its what(); a fault that is no
// std::exception goes on untouched.
[[noreturn]] void rethrow_start_up_fault();

}  // namespace abacus
