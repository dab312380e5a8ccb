// One curve rebuild: 500 curve points and 7 parameters, so the model is
// evaluated 2 * 7 + 2 times over the grid, with the five output files and
// the marker written. Once through the user's formula (compiled at the first
// rebuild, then only evaluated, as in a run) and once through built-in
// model 53, the polynomial of degree 6.

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "curves/curve_builder.hpp"
#include "curves/fit_directory_files.hpp"

namespace {

constexpr int DataPointCount = 40;
constexpr int ParameterCount = 7;
constexpr std::string_view Polynomial = "a+b*x+c*x^2+d*x^3+e*x^4+f*x^5+g*x^6";

template <typename Number>
std::string number(Number value) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

std::string values_line(int count, double first, double step) {
    std::string line;
    for (int i = 0; i < count; ++i) line += " " + number(first + step * i);
    return line + "\r\n";
}

std::string fit_input_file(int model_number) {
    std::string text = "Rebuild benchmark\r\n\r\n\r\n\r\n";
    text += " " + number(DataPointCount) + "\r\n 1\r\n " + number(ParameterCount) + "\r\n";
    for (int block = 0; block < 4; ++block) text += "\r\n\r\n" + values_line(DataPointCount, -1.0, 0.05);
    text += "\r\n\r\n" + values_line(ParameterCount, 1.0, -0.25);
    text += "\r\n 50\r\n0.100000E-05\r\n\r\n 0\r\n 1\r\n 0\r\n 2\r\n " + number(model_number) + "\r\n";
    return text;
}

std::string fit_solution_file() {
    std::string text = values_line(ParameterCount, 1.0, -0.25);
    for (int k = 0; k < ParameterCount; ++k) {
        std::string row;
        for (int l = 0; l < ParameterCount; ++l) row += " " + number(k == l ? 1.0e-3 : 1.0e-5 * (k + l));
        text += row + "\r\n";
    }
    return text;
}

void write(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A directory of its own for each model, made current while the benchmark runs.
class FitDirectory {
public:
    explicit FitDirectory(int model_number)
        : path_(std::filesystem::temp_directory_path() / ("korvane-bench-" + number(model_number))),
          previous_(std::filesystem::current_path()) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directory(path_);
        write(path_ / curves::FitInputFileName, fit_input_file(model_number));
        write(path_ / curves::FitSolutionFileName, fit_solution_file());
        write(path_ / curves::CurveRangeFileName, " -2.0 3.0\r\n 500\r\n");
        write(path_ / curves::FormulaFileName, " 0 0\r\nFUNCAO: " + std::string(Polynomial) + "\r\n");
        std::filesystem::current_path(path_);
    }
    ~FitDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    FitDirectory(const FitDirectory&) = delete;
    FitDirectory& operator=(const FitDirectory&) = delete;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

void rebuild(benchmark::State& run, int model_number) {
    FitDirectory directory(model_number);
    for (auto _ : run) curves::build_curve_and_bands();
}

void user_formula_rebuild(benchmark::State& run) { rebuild(run, 0); }
void builtin_model_rebuild(benchmark::State& run) { rebuild(run, 53); }

BENCHMARK(user_formula_rebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(builtin_model_rebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
