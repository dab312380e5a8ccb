/*
 * Fills one FitInput from the fit's input file and then from its solution file. Both are read
 * strictly in sequence, so values nobody needs are still read or skipped to reach the next ones.
 * Each count is checked before it sizes a read into the fixed arrays. The solution file comes
 * second because its layout depends on the parameter count, and its fitted values replace the
 * starting ones.
 */
#include "curves/fit_input_files.hpp"

#include <span>

#include "curves/fit_directory_files.hpp"
#include "curves/input_problem.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/fixed_text.hpp"

namespace curves {
namespace {

constexpr int TitleLength = 72;

void skip_records(platform::TextFile& file, int count) {
    for (int line = 0; line < count; ++line) file.skip_record();
}

// Reads one count and ends the program when it lies outside first..last.
std::int32_t read_count(platform::TextFile& file, std::string_view what, std::int32_t first, std::int32_t last,
                        std::string_view problem) {
    std::int32_t count = 0;
    file.read_list({&count});
    if (count < first || count > last) report_count_problem(FitInputFileName, what, count, problem);
    return count;
}

// Passes over two lines, then reads count single-precision values that
// nothing uses.
void pass_over_point_values(platform::TextFile& file, std::span<float> scratch) {
    skip_records(file, 2);
    file.read_list({scratch});
}

void read_fit_input_file(platform::TextFile& file, FitInput& fit) {
    platform::FixedText<TitleLength> title;
    // The title is read only to move past the first line.
    file.read_record(title.span());
    skip_records(file, 3);
    fit.data_point_count = read_count(file, "número de pontos", 1, MaxCurvePoints, "fora de 1 a 500.");
    // With 1 as both limits no other count gets through, so the loop over variables below runs
    // once.
    fit.variable_count = read_count(file, "número de variáveis independentes", 1, 1,
                                    "diferente de 1: a curva e as faixas pedem uma só variável.");
    fit.parameter_count = read_count(file, "número de parâmetros", 1, MaxParameters, "fora de 1 a 7.");
    const auto n = static_cast<std::size_t>(fit.data_point_count);
    const auto np = static_cast<std::size_t>(fit.parameter_count);
    // Keeps the degrees of freedom, points - parameters + 1, from going negative: 5 points allow
    // at most 6 parameters, which gives 0.
    if (fit.parameter_count > fit.data_point_count + 1) {
        report_count_problem(FitInputFileName, "número de parâmetros", fit.parameter_count,
                             "maior que o número de pontos mais 1.");
    }

    std::array<float, MaxCurvePoints> point_values{};
    const std::span<float> scratch(point_values.data(), n);
    for (int k = 0; k < fit.variable_count; ++k) {
        skip_records(file, 2);
        // These data abscissae share the array with the curve's grid, which replaces them later in
        // the rebuild.
        file.read_list({std::span<double>(fit.abscissae[k].data(), n)});
        pass_over_point_values(file, scratch);
    }
    pass_over_point_values(file, scratch);
    pass_over_point_values(file, scratch);
    skip_records(file, 2);
    // Starting values, which stay in force only when the solution file holds no solution.
    file.read_list({std::span<double>(fit.parameter_values.data(), np)});

    std::int32_t unused_integer = 0;
    float unused_real = 0.0f;
    skip_records(file, 1);
    file.read_list({&unused_integer});
    // A fixed field 12 characters wide, unlike the free-format reads around it.
    file.read_e_field(unused_real, 12, 6);
    skip_records(file, 1);
    file.read_list({&unused_integer});
    file.read_list({&unused_integer});
    file.read_list({&fit.degrees_flag});
    file.read_list({&unused_integer});
    file.read_list({&fit.model_number});
    // 0 selects the user's formula and is therefore valid; the other numbers select a built-in
    // model.
    if (fit.model_number < 0 || fit.model_number > models::BuiltInModelCount) {
        report_count_problem(FitInputFileName, "modelo", fit.model_number, "fora de 0 a 208.");
    }
    // Models 11 and 13 have one more number after the model number and model 12 has two; they are
    // read and dropped.
    if (fit.model_number == 11 || fit.model_number == 13) {
        file.read_list({&unused_real});
    } else if (fit.model_number == 12) {
        float second_unused_real = 0.0f;
        file.read_list({&unused_real, &second_unused_real});
    }
}

void read_fit_solution_file(platform::TextFile& file, FitInput& fit) {
    const auto np = static_cast<std::size_t>(fit.parameter_count);
    file.read_list({std::span<double>(fit.fitted_values.data(), np)});
    // The first value doubles as the marker. On a match the function returns before the matrix is
    // read, and the parameters from the input file stand.
    if (fit.fitted_values[0] == NoSolutionMarker) return;
    // One read per row, np values each; with 3 parameters that is three reads of three, filling
    // only the top left corner of the matrix.
    for (std::size_t k = 0; k < np; ++k) file.read_list({std::span<double>(fit.covariance_matrix[k].data(), np)});
    for (std::size_t k = 0; k < np; ++k) fit.parameter_values[k] = fit.fitted_values[k];
}

}  // namespace

void read_fit_input_files(FitInput& fit) {
    platform::TextFile input_file;
    platform::TextFile solution_file;
    // Both files are opened before either is read, so the check that they exist comes ahead of any
    // change to fit.
    input_file.open(FitInputFileName, platform::OpenMode::MustExist);
    solution_file.open(FitSolutionFileName, platform::OpenMode::MustExist);
    read_fit_input_file(input_file, fit);
    read_fit_solution_file(solution_file, fit);
}

}  // namespace curves
