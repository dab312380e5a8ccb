// Evaluation time per point: the engine beside muParser on the same
// formulas, over the 500 abscissae of a full curve.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <muParser.h>

#include "engine/expression_engine.hpp"
#include "platform/math/math_functions.hpp"

namespace {

// Also the multiplier that turns iterations into points in report_time_per_point, so the loops
// there must evaluate exactly this many abscissae per iteration.
constexpr std::size_t PointCount = 500;

struct Formula {
    const char* name;
    const char* text;
};

constexpr std::array<Formula, 5> Formulas{{
    {"line", "a*x+b"},
    {"exponential", "a*exp(-b*x)+c"},
    {"logistic", "a/(1+exp(-(x-c)/d))"},
    {"polynomial", "a+b*x+c*x^2+d*x^3+e*x^4+f*x^5+g*x^6"},
    {"degrees", "a*sind(b*x+c)+d"},
}};

// Values of a to g in that order; a formula that names fewer of them leaves the rest unused.
constexpr std::array<double, 7> Parameters{2.5, 0.75, 1.25, 0.5, -0.125, 0.0625, -0.03125};

std::vector<double> abscissae() {
    std::vector<double> x(PointCount);
    // Dividing by PointCount - 1 puts a point on both ends: i = 0 gives -5 and i = 499 gives 5.
    for (std::size_t i = 0; i < PointCount; ++i) x[i] = -5.0 + 10.0 * static_cast<double>(i) / (PointCount - 1);
    return x;
}

// Shows the time per point beside the time per curve.
void report_time_per_point(benchmark::State& run) {
    // kIsRate divides the points by the measured time and kInvert turns that into seconds per
    // point: 1000 iterations in 0.01 s are 500000 points, so 20 ns each.
    run.counters["per_point"] = benchmark::Counter(static_cast<double>(run.iterations() * PointCount),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void engine_evaluation(benchmark::State& run, const Formula& formula) {
    std::vector<engine::VariableName> names;
    // The order of the names fixes the slots of the values array below: x is 0, x1 is 1 and a to g
    // are 2 to 8.
    for (const char* name : {"x", "x1", "a", "b", "c", "d", "e", "f", "g"}) names.emplace_back(name);
    std::string text(formula.text);
    text.resize(engine::FormulaLength, ' ');
    std::array<char, engine::StatusLength> status{};
    engine::release_expression();
    engine::parse_expression(text, names, status);
    // SkipWithError does not leave the function; the setup below still runs, but the timed loop
    // then makes no pass.
    if (std::string_view(status.data(), status.size()) != "ok   ") run.SkipWithError("the formula does not compile");

    std::array<double, 9> values{0, 0};
    for (std::size_t k = 0; k < Parameters.size(); ++k) values[k + 2] = Parameters[k];
    const std::vector<double> x = abscissae();
    for (auto _ : run) {
        for (double point : x) {
            values[0] = point;
            values[1] = point;
            benchmark::DoNotOptimize(engine::evaluate_expression(values));
        }
    }
    report_time_per_point(run);
}

double muparser_sind(double u) { return platform::math::sind(u); }

void muparser_evaluation(benchmark::State& run, const Formula& formula) {
    double point = 0;
    std::array<double, 7> parameters = Parameters;
    mu::Parser parser;
    // Both names are bound to the address of point, so one store per abscissa serves x and x1;
    // point and parameters must live as long as the parser is evaluated.
    parser.DefineVar("x", &point);
    parser.DefineVar("x1", &point);
    const char* parameter_names[] = {"a", "b", "c", "d", "e", "f", "g"};
    for (std::size_t k = 0; k < parameters.size(); ++k) parser.DefineVar(parameter_names[k], &parameters[k]);
    parser.DefineFun("sind", muparser_sind);
    parser.SetExpr(formula.text);
    // The first Eval parses the text and builds the bytecode; done here, it stays out of the timed
    // loop.
    parser.Eval();

    const std::vector<double> x = abscissae();
    for (auto _ : run) {
        for (double value : x) {
            point = value;
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
    report_time_per_point(run);
}

const bool registered = [] {
    for (const Formula& formula : Formulas) {
        benchmark::RegisterBenchmark((std::string("engine/") + formula.name).c_str(), engine_evaluation, formula);
        benchmark::RegisterBenchmark((std::string("muparser/") + formula.name).c_str(), muparser_evaluation, formula);
    }
    return true;
}();

}  // namespace
