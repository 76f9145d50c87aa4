/*
 * Returns the version text that the build defines as ABACUS_VERSION.
 */
#include "window_model/program_version.h"

namespace abacus {

std::string_view program_version() {
  return ABACUS_VERSION;
}

}  // namespace abacus
