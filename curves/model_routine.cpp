/*
 * Evaluates a model over the curve points one at a time, choosing at each point between the user's
 * formula and the built-in ones. The first point that needs the user's formula loads it from the
 * file and has the engine compile it; later points and later calls find the flag set in the shared
 * state and go straight to the evaluation. State and engine both last for the whole process and
 * must stay in step, because the flag stands for a program that the engine still holds.
 */
#include "curves/model_routine.hpp"

#include <array>

#include "curves/fit_directory_files.hpp"
#include "curves/model_routine_state.hpp"
#include "engine/expression_engine.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/fixed_text.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/process.hpp"

namespace curves {

ModelRoutine& model_routine_state() {
    static ModelRoutine state;
    return state;
}

namespace {

// Characters 1 to 8 of the description line never reach the formula.
constexpr std::size_t FormulaStart = 8;
constexpr int CloseWithoutAsking = 2;

// Reads line 1 (two integers) and line 2 of the formula file, and hands
// characters 9 to 255 of line 2, lowered, to the engine. A formula that does
// not compile ends the program without a message.
void compile_user_formula(ModelRoutine& state) {
    FormulaText description;
    platform::TextFile formula_file;
    formula_file.open(FormulaFileName, platform::OpenMode::CreateIfMissing);
    formula_file.read_list({&state.formula_code, &state.band_range_code});
    formula_file.read_record(description.span());
    formula_file.close();

    FormulaText formula(description.view().substr(FormulaStart));
    to_lower_case(formula.span());
    // The parse rewrites its text in place, so it works on the copy in the state, which afterwards
    // holds the normalised formula.
    state.user_formula.assign(formula.trimmed());
    engine::parse_expression(state.user_formula.span(), state.model_variable_names, state.parse_status.span());
    if (state.parse_status.trimmed() != "ok") {
        platform::setexitqq(CloseWithoutAsking);
        platform::exit_program(0);
    }
    // Set only after a successful parse. The engine refuses a second parse while it holds its
    // tables, so this flag has to prevent one.
    state.formula_compiled = 1;
}

double evaluate_user_formula(ModelRoutine& state, double x, const ParameterValues& parameter_values) {
    // The order follows model_variable_names: x and x1 both receive the abscissa, and a to g take
    // slots 2 to 8, so parameter_values[2] is c.
    state.variable_values[0] = x;
    state.variable_values[1] = x;
    for (int k = 0; k < MaxParameters; ++k) state.variable_values[2 + k] = parameter_values[k];
    return engine::evaluate_expression(state.variable_values);
}

}  // namespace

void evaluate_model(int curve_point_count, int model_number, const ParameterValues& parameter_values,
                    CurveValues& model_values, const Abscissae& abscissae) {
    ModelRoutine& state = model_routine_state();
    for (state.point_index = 1; state.point_index <= curve_point_count; ++state.point_index) {
        const int i = state.point_index - 1;
        const double x = abscissae[0][i];
        if (state.formula_compiled == 1 && model_number == UserFormulaModel) {
            model_values[i] = evaluate_user_formula(state, x, parameter_values);
        } else if (model_number == UserFormulaModel) {
            compile_user_formula(state);
            model_values[i] = evaluate_user_formula(state, x, parameter_values);
        } else if (model_number >= 1 && model_number <= models::BuiltInModelCount) {
            model_values[i] = models::evaluate_builtin_model(model_number, x, parameter_values);
        }
    }
}

void to_lower_case(std::span<char> text) {
    const std::size_t length = platform::trimmed_length({text.data(), text.size()});
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] - 'A' + 'a');
    }
}

}  // namespace curves
