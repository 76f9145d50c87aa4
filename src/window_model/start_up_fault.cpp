/*
 * Turns any std::exception caught at start-up into a std::runtime_error that keeps the same
 * message.
 */
#include "window_model/start_up_fault.h"

#include <exception>
#include <stdexcept>

namespace abacus {

void rethrow_start_up_fault() {
  try {
    throw;
  } catch (const std::runtime_error&) {
    throw;
  } catch (const std::exception& error) {
    throw std::runtime_error(error.what());
  }
}

}  // namespace abacus
