#pragma once

// For tests only (the program never links it): gives back the state that the
// files layer keeps for a whole run, as a run starts.

namespace platform::testing {

// Forgets the directory that getdrivedirqq reported, so that its text no
// longer leads back to it.
void reset_files_run_state();

}  // namespace platform::testing
