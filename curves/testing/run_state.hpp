#pragma once

// For tests, which run many builds in one process: the curves library as a
// new run finds it. The program builds at most once per run and has no use
// for it.

namespace curves::testing {

// Every field the curve builder keeps between calls back to its start (the
// covariance matrix all 0.0), the model routine's user's formula forgotten,
// and the engine's tables given back with it, so that the next evaluation of
// the user's formula reads and compiles "iteste.npa" again.
void reset_curves_run_state();

}  // namespace curves::testing
