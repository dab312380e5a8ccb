/*
 * Empties the shared slot in place, through the reference its accessor returns.
 */
#include "platform/files/testing/run_state.hpp"

#include "platform/files/remembered_directory.hpp"

namespace platform::testing {

void reset_files_run_state() { detail::remembered_directory().reset(); }

}  // namespace platform::testing
