// parse_expression and release_expression: the engine's public entry points
// around the normalisation, the tokeniser and the compiler.

#include "engine/expression_engine.hpp"

#include <cstddef>

#include "engine/engine_state.hpp"
#include "engine/engine_storage.hpp"
#include "engine/text_normalisation.hpp"
#include "engine/tokenizer.hpp"
#include "platform/files/io_status.hpp"

namespace engine {

EngineState& engine_state() {
    static EngineState state;
    return state;
}

namespace {

// The engine's copy of the caller's names. The tables of an earlier parse
// that are still held refuse it: the engine holds one formula at a time.
void set_variable_names(EngineState& state, std::span<const VariableName> names) {
    if (state.tables_held) platform::report_fatal_error(platform::ErrorAlreadyAllocated, "variable_names");
    state.tables_held = true;
    state.name_count = static_cast<std::int32_t>(names.size());
    obtain_table(state.variable_names, names.size(), "variable_names");
    for (std::size_t k = 0; k < names.size(); ++k) state.variable_names[k] = names[k];
}

}  // namespace

void parse_expression(std::span<char> formula, std::span<const VariableName> names, std::span<char> status) {
    lower_case_and_power(formula);
    remove_blanks(formula);

    EngineState& state = engine_state();
    set_variable_names(state, names);
    tokenize_and_compile({formula.data(), formula.size()});
    state.program_runnable = state.expression_status == StatusOk;
    platform::assign_string(status, state.expression_status.view());
}

// Every table goes back with the old state; the fresh one has the status
// "ok   " and no program.
void release_expression() { engine_state() = EngineState{}; }

}  // namespace engine
