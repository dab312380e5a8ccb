#include "shell/startup_range_check.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "curves/fit_directory_files.hpp"
#include "platform/files/io_status.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/process.hpp"

namespace shell {

namespace {

constexpr std::array<std::string_view, 5> ResultFiles{curves::CurveFileName, curves::UpperBandFileName,
                                                      curves::UpperPredictionFileName, curves::LowerBandFileName,
                                                      curves::LowerPredictionFileName};

// The single-precision 1.0e25, compared as a double.
constexpr double ValueLimit = static_cast<double>(1.0e25f);

struct Extremes {
    double min_x = std::numeric_limits<double>::infinity();
    double max_x = -std::numeric_limits<double>::infinity();
    double min_y = std::numeric_limits<double>::infinity();
    double max_y = -std::numeric_limits<double>::infinity();

    void take(double x, double y) {
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
    }

    // With no pair taken every comparison is false.
    bool beyond_limit() const {
        return min_y <= -ValueLimit || min_x <= -ValueLimit || max_x >= ValueLimit || max_y >= ValueLimit;
    }
};

// Reads the file's pairs (the first two numbers of each record) until the
// first read that does not succeed, each into the extremes when given;
// answers the number of pairs, or nothing when the file cannot be opened.
// Every pair is examined, however many the file holds.
std::optional<int> read_pairs(std::string_view name, Extremes* extremes) {
    platform::TextFile file;
    if (file.try_open(name, platform::OpenMode::CreateIfMissing) != platform::StatusOk) return std::nullopt;
    int pairs = 0;
    double x = 0.0;
    double y = 0.0;
    while (file.try_read_list({&x, &y}) == platform::StatusOk) {
        ++pairs;
        if (extremes != nullptr) extremes->take(x, y);
    }
    file.close();
    return pairs;
}

}  // namespace

void startup_range_check() {
    const std::optional<int> data_points = read_pairs(curves::PointsFileName, nullptr);
    const bool no_data_points = data_points == 0;
    Extremes extremes;
    for (const std::string_view name : ResultFiles) read_pairs(name, &extremes);
    if (no_data_points && extremes.beyond_limit()) {
        platform::messageboxqq("Valores fora do intervalo -1.0e+25 a 1.0e+25. Modifique seus valores e tente novamente!",
                               platform::cp1252("Atenção"), platform::MessageBoxExclamationOk);
        platform::exit_program(0);
    }
}

}  // namespace shell
