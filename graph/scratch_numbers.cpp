/*
 * Rounds and formats numbers by writing them to a scratch file and reading them back.
 * write_tick_values must run before read_tick_labels with the tick counts unchanged in between,
 * because the counts alone tell how many labels to read for each axis. The functions that read a
 * file back also delete it.
 */
#include "graph/scratch_numbers.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "curves/fit_directory_files.hpp"
#include "platform/files/directories.hpp"
#include "platform/files/field_formats.hpp"
#include "platform/files/text_file.hpp"

namespace graph {

namespace {

constexpr int StepWidth = 7;
constexpr int StepDigits = 1;
constexpr int ValuesPerLine = 9;

// One write of a tick list: at most nine fields to a line, one blank between
// two fields, none at the start.
void write_ticks(platform::TextFile& file, const AxisScale& axis, int width, int digits) {
    const int count = std::clamp(axis.tick_count, 0, MaxTicks);
    std::string line;
    for (int slot = 1; slot <= count; ++slot) {
        // The blank is what separates the fields on reading: an E12.6 field such as 0.250000E+01
        // fills all 12 characters and would otherwise run into its neighbour.
        if (!line.empty()) line += ' ';
        line += platform::format_e(axis.ticks[slot], width, digits);
        // Eleven ticks give a line of nine and a line of two; exactly nine give one line, with no
        // empty one after it.
        if (slot % ValuesPerLine == 0 || slot == count) {
            file.write_record(line);
            line.clear();
        }
    }
}

using TickLabels = OneBased<TickLabel, MaxTicks>;
using LabelRead = void (*)(platform::TextFile&, TickLabels&);

// One free-format read of Count texts into label slots 1 to Count.
template <std::size_t Count>
void read_labels(platform::TextFile& file, TickLabels& labels) {
    // The item list of a read has its length fixed at compile time, so the pack expands to one
    // item per label. Slot counts from 0 and the labels from 1.
    [&]<std::size_t... Slot>(std::index_sequence<Slot...>) {
        file.read_list({platform::ListItem{platform::TextTarget{labels[Slot + 1].span()}}...});
    }(std::make_index_sequence<Count>{});
}

// Builds a table indexed by label count, which lets a count known only at run time pick the read
// compiled for it.
template <std::size_t... Count>
constexpr std::array<LabelRead, sizeof...(Count)> label_reads(std::index_sequence<Count...>) {
    return {&read_labels<Count>...};
}

// The read of each label count, 0 to MaxTicks.
constexpr auto LabelReads = label_reads(std::make_index_sequence<MaxTicks + 1>{});

void read_axis_labels(platform::TextFile& file, AxisScale& axis) {
    // The same clamp as in write_ticks: the read asks for as many labels as were written, and the
    // index stays inside the table.
    LabelReads[static_cast<std::size_t>(std::clamp(axis.tick_count, 0, MaxTicks))](file, axis.tick_labels);
}

}  // namespace

float round_to_one_digit(float value, std::string_view file_name) {
    platform::TextFile file;
    file.open(file_name, platform::OpenMode::CreateForWriting);
    file.write_record(platform::format_e(value, StepWidth, StepDigits));
    file.close();
    float rounded = 0.0f;
    // Opened anew so that the read begins at the record just written.
    file.open(file_name, platform::OpenMode::CreateIfMissing);
    file.read_e_field(rounded, StepWidth, StepDigits);
    file.close();
    platform::delfilesqq(file_name);
    return rounded;
}

void write_tick_values(const AxisScale& x_axis, const AxisScale& y_axis, int canvas_width) {
    platform::TextFile file;
    file.open(curves::LabelScratchFileName, platform::OpenMode::CreateForWriting);
    if (canvas_width == 640) {
        write_ticks(file, x_axis, 10, 4);
    } else {
        write_ticks(file, x_axis, 11, 5);
    }
    write_ticks(file, y_axis, 12, 6);
    file.close();
}

void read_tick_labels(AxisScale& x_axis, AxisScale& y_axis) {
    platform::TextFile file;
    file.open(curves::LabelScratchFileName, platform::OpenMode::CreateIfMissing);
    // The x labels come first, matching the order in which the ticks were written.
    read_axis_labels(file, x_axis);
    read_axis_labels(file, y_axis);
    file.close();
    platform::delfilesqq(curves::LabelScratchFileName);
}

}  // namespace graph
