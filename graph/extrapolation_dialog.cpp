#include "graph/extrapolation_dialog.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "graph/dialog_templates.hpp"
#include "graph/graph_state.hpp"
#include "platform/files/field_formats.hpp"
#include "platform/files/io_status.hpp"
#include "platform/files/list_items.hpp"
#include "platform/text/fixed_text.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/dialogs.hpp"
#include "platform/window/frame.hpp"

namespace graph {

namespace {

using FieldText = platform::FixedText<256>;

// The free-format form of a value as a field shows it: the record's leading
// blank, then the value without the padding of its free-format field
// (" 0.5000000", " 250").
template <typename Number>
std::string field_text(std::string_view label, Number value) {
    const std::string field = platform::list_field(value);
    const std::size_t first = field.find_first_not_of(platform::Blank);
    std::string text = " ";
    text.append(label).append(platform::trim_string(std::string_view(field).substr(first)));
    return text;
}

// A field's text read as one value. An unreadable or blank text stores the
// unset marker and answers false; a text that gives no value without
// failing (a lone "/" or ",") leaves the value as it was.
template <typename Number>
bool read_field(platform::Dialog& dialog, int control_id, bool decimal_comma, Number& value, Number unset) {
    FieldText text;
    platform::dlggetchar(dialog, control_id, text.span());
    if (decimal_comma) decimal_comma_to_point(text.span());
    if (text.trimmed().empty() || platform::read_list_from_text(text.view(), {&value}) != platform::StatusOk) {
        value = unset;
        return false;
    }
    return true;
}

// A new bound typed as its field offers the old one (left as it was, typed
// back, also with a decimal comma) stands for the old bound itself: the field
// shows seven digits, whose value may lie just inside the data.
void keep_offered_bound(float& bound, float old_bound) {
    float offered = old_bound;
    platform::read_list_from_text(field_text("", old_bound), {&offered});
    if (bound == offered) bound = old_bound;
}

// The message of the first check that fails, in their order.
std::optional<std::string_view> failed_check(const GraphOptions& options, bool entry_error, float old_start,
                                             float old_end) {
    if (entry_error) return "Erro lendo valor! ";
    if (options.extrapolation_start > old_start) {
        return "O novo valor inicial deve ser MENOR ou IGUAL ao antigo valor inicial ! ";
    }
    if (options.extrapolation_end < old_end) {
        return "O novo valor final deve ser MAIOR ou IGUAL ao antigo valor final ! ";
    }
    if (options.extrapolation_end <= options.extrapolation_start) {
        return "O valor final deve ser MAIOR ao valor inicial ! ";
    }
    if (options.extrapolation_points < MinExtrapolationPoints) {
        return "O número de pontos deve ser MAIOR ou IGUAL a 41 ! ";
    }
    if (options.extrapolation_points > MaxCurvePoints) {
        return "O número de pontos deve ser MENOR ou IGUAL a 500 ! ";
    }
    return std::nullopt;
}

void show_old_bound(platform::Dialog& dialog, int control_id, std::string_view label, float bound) {
    platform::dlgsetchar(dialog, control_id, field_text(label, bound));
    platform::dlgsetlog(dialog, control_id, false, platform::DialogProperty::Enable);
}

// A value that is unset keeps the field's empty template text.
void show_new_values(platform::Dialog& dialog, const GraphOptions& options) {
    if (options.extrapolation_start != IntervalUnset) {
        platform::dlgsetchar(dialog, NewStartField, field_text("", options.extrapolation_start));
    }
    if (options.extrapolation_end != IntervalUnset) {
        platform::dlgsetchar(dialog, NewEndField, field_text("", options.extrapolation_end));
    }
    if (options.extrapolation_points != PointCountUnset) {
        platform::dlgsetchar(dialog, PointCountField, field_text("", options.extrapolation_points));
    }
}

}  // namespace

void decimal_comma_to_point(std::span<char> text) {
    const std::size_t length = platform::trimmed_length(std::string_view(text.data(), text.size()));
    if (length < 2) return;
    std::replace(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), ',', '.');
}

void take_data_range(GraphOptions& options, const PlotData& data) {
    options.extrapolation_start = data.data_x[1];
    options.extrapolation_end = data.data_x[std::clamp(data.point_count, 1, MaxCurvePoints)];
}

bool ask_extrapolation_range() {
    GraphState& state = graph_state();
    GraphOptions& options = state.graph_options;
    take_data_range(options, state.plot_data);
    const float old_start = options.extrapolation_start;
    const float old_end = options.extrapolation_end;

    platform::Dialog dialog;
    for (;;) {
        platform::dlginit(extrapolation_dialog(), dialog);
        show_old_bound(dialog, OldStartField, "X i = ", old_start);
        show_old_bound(dialog, OldEndField, "X f = ", old_end);
        show_new_values(dialog, options);
        if (platform::dlgmodal(dialog) == platform::IdCancel) {
            options.extrapolate = 0;
            return false;
        }
        bool fields_read = read_field(dialog, NewStartField, true, options.extrapolation_start, IntervalUnset);
        fields_read &= read_field(dialog, NewEndField, true, options.extrapolation_end, IntervalUnset);
        fields_read &= read_field(dialog, PointCountField, false, options.extrapolation_points, PointCountUnset);
        platform::dlgexit(dialog);
        keep_offered_bound(options.extrapolation_start, old_start);
        keep_offered_bound(options.extrapolation_end, old_end);

        const std::optional<std::string_view> message = failed_check(options, !fields_read, old_start, old_end);
        if (!message) return true;
        platform::messageboxqq(platform::cp1252(*message), platform::cp1252("Atenção"),
                               platform::MessageBoxExclamationOk);
    }
}

}  // namespace graph
