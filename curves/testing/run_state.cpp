/*
 * Replaces both long-lived states of the library with fresh objects.
 */
#include "curves/testing/run_state.hpp"

#include "curves/curve_builder_state.hpp"
#include "curves/model_routine_state.hpp"
#include "engine/expression_engine.hpp"

namespace curves::testing {

void reset_curves_run_state() {
    curve_builder_state() = CurveBandBuilder{};
    model_routine_state() = ModelRoutine{};
    // Tables still held would make the next parse fail.
    engine::release_expression();
}

}  // namespace curves::testing
