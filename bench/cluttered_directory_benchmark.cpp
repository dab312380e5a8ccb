// The curve rebuild of the example fit in a fit directory that also holds
// many unrelated files, against the same rebuild in a clean directory: what
// the files layer's name lookup costs as the directory grows. Each iteration
// rebuilds once in each directory, alternately, so that both see the same
// machine; the reported time is the cluttered rebuild's, and "ratio" is the
// cluttered rebuilds' time over the clean ones'. Once in-process
// (build_curve_and_bands) and once as the whole build_driver process, as the
// graph window's rebuild runs in the program.
//     cluttered_directory_benchmark --benchmark_filter=in_process

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "curves/curve_builder.hpp"
#include "tests/support/temp_directory.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The example fit, with the curve range that the graph window writes for
// its data (x from 0.5 to 10, 41 points).
void make_fit_directory(const fs::path& directory) {
    fs::create_directory(directory);
    for (const auto& entry : fs::directory_iterator(KORVANE_EXAMPLES_DIR)) {
        fs::copy_file(entry.path(), directory / entry.path().filename());
    }
    test_support::write_file(directory / "INIFIM.D", " 0.5 10.0\r\n 41\r\n");
}

// Empty files of many lengths, none of them a name of the fit's files.
void add_unrelated_files(const fs::path& directory, int count) {
    for (int index = 0; index < count; ++index) {
        const std::string name = "f" + std::to_string(index) + std::string(static_cast<std::size_t>(index % 9), '_') + ".dat";
        const int descriptor = ::open((directory / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor >= 0) ::close(descriptor);
    }
}

void rebuild_in_process() { curves::build_curve_and_bands(); }

void rebuild_by_driver() {
    char driver[] = KORVANE_BUILD_DRIVER;
    char* arguments[] = {driver, nullptr};
    pid_t child = 0;
    int status = 0;
    if (::posix_spawn(&child, driver, nullptr, nullptr, arguments, environ) != 0 ||
        ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("build_driver failed");
    }
}

double seconds_of(void (*rebuild)(), const fs::path& directory) {
    fs::current_path(directory);
    const Clock::time_point start = Clock::now();
    rebuild();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void compare_rebuilds(benchmark::State& run, void (*rebuild)()) {
    test_support::TempDirectory directory;
    const fs::path clean = directory.path() / "clean";
    const fs::path cluttered = directory.path() / "cluttered";
    make_fit_directory(clean);
    make_fit_directory(cluttered);
    add_unrelated_files(cluttered, static_cast<int>(run.range(0)));
    // The first rebuild creates the output files, as a first drawing does.
    seconds_of(rebuild, clean);
    seconds_of(rebuild, cluttered);
    double clean_total = 0.0;
    double cluttered_total = 0.0;
    for (auto _ : run) {
        clean_total += seconds_of(rebuild, clean);
        const double cluttered_seconds = seconds_of(rebuild, cluttered);
        cluttered_total += cluttered_seconds;
        run.SetIterationTime(cluttered_seconds);
    }
    fs::current_path(directory.path());
    const double iterations = static_cast<double>(run.iterations());
    run.counters["clean_ms"] = 1000.0 * clean_total / iterations;
    run.counters["ratio"] = cluttered_total / clean_total;
}

void in_process(benchmark::State& run) { compare_rebuilds(run, rebuild_in_process); }
void driver_process(benchmark::State& run) { compare_rebuilds(run, rebuild_by_driver); }

BENCHMARK(in_process)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(driver_process)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
