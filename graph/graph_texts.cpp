#include "graph/graph_texts.hpp"

#include <algorithm>

#include "curves/fit_directory_files.hpp"
#include "graph/graph_kind.hpp"
#include "graph/graph_state.hpp"
#include "graph/window_state.hpp"
#include "platform/files/field_formats.hpp"
#include "platform/files/io_status.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/graphics.hpp"

namespace graph {

namespace {

using models::MaxParameters;

constexpr int HeaderLines = 5;
constexpr int CaptionWidth = 10;
constexpr int CaptionDigits = 4;

// The formula file's first line: the two codes in one free-format read, the
// band code only when the formula code was read.
int read_formula_codes(platform::TextFile& file) {
    GraphState& state = graph_state();
    return file.try_read_list({&state.formula_code, &state.band_range_code});
}

// First read: the codes and the first 100 characters of the description
// line; a missing file is created empty and yields nothing.
void read_function_chars() {
    platform::TextFile file;
    if (file.try_open(curves::FormulaFileName, platform::OpenMode::CreateIfMissing) != platform::StatusOk) return;
    read_formula_codes(file);
    file.try_read_record(graph_state().function_chars.span());
    file.try_close();
}

// Second read: the codes again and the whole description line; a file that
// cannot be opened ends the program with the error report.
void read_description_copy() {
    platform::TextFile file;
    file.open(curves::FormulaFileName, platform::OpenMode::CreateIfMissing);
    read_formula_codes(file);
    platform::FixedText<DescriptionLength> description;
    if (file.try_read_record(description.span()) == platform::StatusOk) graph_state().description_copy = description;
    file.try_close();
}

// "results.txt": five header lines, each replacing the one before in
// legend_2, then one value per read until a read fails; from one to seven
// values replace the header line by their caption.
void read_fit_results(platform::FixedText<GraphTextLength>& legend_2, CaptionValues& caption_values) {
    platform::TextFile file;
    if (file.try_open(curves::FitResultsFileName, platform::OpenMode::MustExist) != platform::StatusOk) return;
    for (int line = 0; line < HeaderLines; ++line) file.try_read_record(legend_2.span());
    caption_values.count = 0;
    for (float value = 0.0f; file.try_read_list({&value}) == platform::StatusOk; ++caption_values.count) {
        if (caption_values.count < MaxParameters) {
            caption_values.values[static_cast<std::size_t>(caption_values.count)] = value;
        }
    }
    file.try_close();
    if (caption_values.count >= 1 && caption_values.count <= MaxParameters) {
        legend_2.assign(parameter_caption(caption_values));
    }
}

}  // namespace

std::array<std::span<char>, GraphTextCount> text_fields(GraphTexts& texts) {
    return {texts.title_1.span(),  texts.title_2.span(), texts.legend_1.span(),     texts.legend_2.span(),
            texts.x_label.span(), texts.y_label.span(), texts.function_text.span()};
}

GraphTexts default_texts() {
    GraphTexts texts;
    texts.title_1.assign(platform::cp1252("Título"));
    texts.legend_1.assign("Legenda");
    texts.x_label.assign("Eixo X (Ux)");
    texts.y_label.assign(is_histogram(graph_state().description_copy.view()) ? platform::cp1252("Frequência")
                                                                             : "Eixo Y (Uy)");
    return texts;
}

std::string parameter_caption(const CaptionValues& caption_values) {
    const auto count = static_cast<std::size_t>(std::clamp(caption_values.count, 0, MaxParameters));
    std::string caption;
    for (std::size_t index = 0; index < count; ++index) {
        if (index > 0) caption += ";  ";
        caption += static_cast<char>('A' + index);
        caption += '=';
        caption += platform::format_e(caption_values.values[index], CaptionWidth, CaptionDigits);
    }
    return caption;
}

std::string quoted_record(std::string_view text) {
    std::string record = "\"";
    for (const char c : text) {
        if (c == '"') record += '"';
        record += c;
    }
    record += '"';
    return record;
}

void prepare_texts() {
    platform::settextcolor(0);
    read_function_chars();
    read_description_copy();

    GraphState& state = graph_state();
    state.graph_texts.legend_2.clear();
    read_fit_results(state.graph_texts.legend_2, state.caption_values);
    write_default_names_file();
}

void write_default_names_file() {
    const GraphState& state = graph_state();
    const GraphTexts defaults = default_texts();
    platform::TextFile file;
    if (file.try_open(window_state.names_file_path.trimmed(), platform::OpenMode::CreateIfMissing) !=
        platform::StatusOk) {
        return;
    }
    // Records 1, 2, 3, 5 and 6 are free-format writes (a leading blank);
    // 4 and 7 are written as they stand.
    const auto write_listed = [&file](std::string_view text) { file.try_write_list({quoted_record(text)}); };
    write_listed(defaults.title_1.trimmed());
    write_listed(" ");
    write_listed(defaults.legend_1.trimmed());
    file.try_write_record(quoted_record(state.graph_texts.legend_2.trimmed()));
    write_listed(defaults.x_label.trimmed());
    write_listed(defaults.y_label.trimmed());
    file.try_write_record(quoted_record(state.function_chars.view()));
    file.try_close();
}

int read_names_file() {
    GraphTexts& texts = graph_state().graph_texts;
    platform::TextFile file;
    if (const int status = file.try_open(window_state.names_file_path.trimmed(), platform::OpenMode::CreateIfMissing);
        status != platform::StatusOk) {
        return status;
    }
    int status = platform::StatusOk;
    for (const std::span<char> field : text_fields(texts)) status = file.try_read_list({platform::TextTarget{field}});
    file.try_close();
    return status;
}

}  // namespace graph
