/*
 * Takes the seven graph texts through one modal dialog pass: from the texts file into the shared
 * graph state, from there into the edit boxes, and on OK back to the file, the state and the
 * canvas. The boxes show each text behind one extra blank, so what comes back is first cut to its
 * kept length and then loses one leading blank, both for the file and for the state. The confirmed
 * flag in the state outlives the pass and decides whether defaults may replace the texts when the
 * file cannot be read. Menu states are set on both ways out.
 */
#include "graph/texts_dialog.hpp"

#include <cstddef>

#include "graph/graph_state.hpp"
#include "graph/menu_positions.hpp"
#include "graph/text_block.hpp"
#include "graph/window_state.hpp"
#include "platform/files/directories.hpp"
#include "platform/files/io_status.hpp"
#include "platform/files/list_items.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/menus.hpp"

namespace graph {

namespace {

// Buffer size for one field in both directions. The cut to the kept length is made on this buffer,
// so a kept length above 256 would have no effect.
constexpr std::size_t FieldTextLength = 256;
// The function text is the last record: index 6 of the seven, shown in control 1011.
constexpr std::size_t FunctionTextIndex = GraphTextCount - 1;

// The limit counts the offered blank as well. A field that holds the blank and 112 more characters
// is cut to the blank and 111, and 111 are left once the blank is removed.
constexpr std::size_t kept_length(std::size_t field_index) {
    return field_index == FunctionTextIndex ? FunctionTextLength : EditedTextLength;
}

// The superzoom wait text lies within (0, 0)-(600, 110).
void clear_wait_text() {
    // The fill takes the current colour, so white has to be set before the rectangle is drawn.
    platform::setcolorrgb(0xFFFFFF);
    platform::rectangle(platform::GfillInterior, 0, 0, 600, 110);
}

// Each field after one blank, as a free-format write puts it; an all-blank
// text shows as an empty field.
void offer_texts(platform::Dialog& dialog, GraphTexts& texts) {
    const auto fields = text_fields(texts);
    for (std::size_t index = 0; index < GraphTextCount; ++index) {
        // The view is built from pointer and length, so the field needs no terminating null.
        platform::FixedText<FieldTextLength> field_text(
            platform::format_list({std::string_view(fields[index].data(), fields[index].size())}));
        platform::dlgsetchar(dialog, TextControlIds[index], field_text.trimmed());
    }
}

// Must run while the dialog still exists, since it reads the controls. The result still carries
// the offered blanks; its users take them off.
std::array<std::string, GraphTextCount> kept_texts(platform::Dialog& dialog) {
    std::array<std::string, GraphTextCount> kept;
    for (std::size_t index = 0; index < GraphTextCount; ++index) {
        // A new buffer for each field, so that a short text cannot keep the tail of a longer one
        // before it.
        platform::FixedText<FieldTextLength> field_text;
        platform::dlggetchar(dialog, TextControlIds[index], field_text.span());
        kept[index] = field_text.view().substr(0, kept_length(index));
    }
    return kept;
}

// The print and save items serve the normal canvases, the superzoom print
// the superzoom canvas.
void set_menu_states_after_dialog(int width) {
    // Only width 2401 counts as superzoom here; the zoom widths 801 and 1001 are treated like the
    // normal canvas. At 2401 the first three entries are grayed and the superzoom print is
    // enabled, at 801 the reverse.
    const bool at_superzoom = zoom_level(width) == ZoomLevel::Superzoom;
    const int normal = at_superzoom ? platform::MenuGrayed : platform::MenuEnabled;
    const int superzoom = at_superzoom ? platform::MenuEnabled : platform::MenuGrayed;
    set_menu_states(std::array<MenuState, 4>{{{FileMenu, PrintScreenItem, normal},
                                              {FileMenu, SaveItem, normal},
                                              {EditMenu, WholeMenu, normal},
                                              {FileMenu, PrintSuperzoomItem, superzoom}}});
}

// The texts as the texts file holds them once it is rewritten, so that they
// stay on the canvas and in the next dialog even when the file cannot be
// written or read back.
void keep_confirmed_texts(const std::array<std::string, GraphTextCount>& kept) {
    GraphState& state = graph_state();
    // The fields refer to the storage of the shared state, so each assignment below changes the
    // state itself.
    const auto fields = text_fields(state.graph_texts);
    for (std::size_t index = 0; index < GraphTextCount; ++index) {
        platform::assign_string(fields[index], without_offered_blank(kept[index]));
    }
    // From now on a failed read in a later pass leaves these texts in place instead of loading the
    // defaults.
    state.texts_confirmed = true;
}

}  // namespace

const platform::DialogTemplate& texts_dialog_template() {
    using platform::ControlKind;
    using platform::NoControlId;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The edit box ids must agree with TextControlIds, through which the fields are filled
    // and read.
    static const platform::DialogTemplate resource{
        TextsDialogId,
        "Korvane - Graph 2D (Legenda)",
        300,
        135,
        "MS Sans Serif",
        8,
        {
            {ControlKind::GroupBox, NoControlId, platform::cp1252("Informações gerais"), 7, 3, 286, 125},
            {ControlKind::Label, NoControlId, platform::cp1252("Título"), 13, 24, 20, 8},
            {ControlKind::EditBox, 1000, "", 43, 16, 240, 12},
            {ControlKind::EditBox, 1001, "", 43, 29, 240, 12},
            {ControlKind::Label, NoControlId, "Legenda", 10, 60, 29, 8},
            {ControlKind::EditBox, 1002, "", 43, 53, 240, 12},
            {ControlKind::EditBox, 1005, "", 43, 65, 240, 12},
            {ControlKind::Label, NoControlId, "Eixo X ", 13, 90, 23, 8},
            {ControlKind::EditBox, 1009, "", 43, 87, 181, 12},
            {ControlKind::Label, NoControlId, "Eixo Y ", 13, 101, 23, 8},
            {ControlKind::EditBox, 1010, "", 43, 99, 181, 12},
            {ControlKind::Label, NoControlId, platform::cp1252("Função"), 13, 112, 25, 8},
            {ControlKind::EditBox, 1011, "", 43, 111, 181, 12},
            {ControlKind::GroupBox, NoControlId, "", 40, 9, 247, 35},
            {ControlKind::GroupBox, NoControlId, "", 40, 46, 247, 35},
            {ControlKind::PushButton, platform::IdOk, "&OK", 237, 88, 50, 14},
            {ControlKind::PushButton, platform::IdCancel, "&Cancelar", 237, 109, 50, 14},
        },
    };
    return resource;
}

void run_texts_dialog() {
    // Relative paths used from here on are resolved against the start directory.
    platform::changedirqq(window_state.start_directory.view());
    const int width = window_state.canvas_config.width;
    if (zoom_level(width) == ZoomLevel::Superzoom) clear_wait_text();

    platform::Dialog dialog;
    platform::dlginit(texts_dialog_template(), dialog);
    // A reference to the shared state: defaults put in below remain there even when the user
    // cancels. The file is read on each pass, because the read stands first in the condition.
    GraphState& state = graph_state();
    // Once the user has confirmed texts in this run they are kept over an
    // unreadable texts file; before that the defaults stand in.
    if (read_names_file() != platform::StatusOk && !state.texts_confirmed) state.graph_texts = default_texts();
    offer_texts(dialog, state.graph_texts);

    // Cancel leaves the file and the confirmed flag as they were and draws no texts. Any other
    // result is handled as OK.
    if (platform::dlgmodal(dialog) == platform::IdCancel) {
        set_menu_states_after_dialog(width);
        return;
    }
    // The fields are copied out before dlgexit ends the dialog.
    const std::array<std::string, GraphTextCount> kept = kept_texts(dialog);
    platform::dlgexit(dialog);
    set_menu_states_after_dialog(width);

    // The state is set before the read-back, so a failed read finds the confirmed texts there and
    // not those from before the dialog. Drawing comes last, after both.
    write_edited_names_file(kept);
    keep_confirmed_texts(kept);
    read_names_file();
    draw_text_block();
}

// Removes one blank at most: two leading blanks become one, and an empty text stays empty. The
// result points into the caller's characters and must not outlive them.
std::string_view without_offered_blank(std::string_view kept) {
    if (kept.starts_with(platform::Blank)) kept.remove_prefix(1);
    return kept;
}

void write_edited_names_file(const std::array<std::string, GraphTextCount>& kept_texts) {
    platform::TextFile file;
    if (file.try_open(window_state.names_file_path.trimmed(), platform::OpenMode::CreateIfMissing) !=
        platform::StatusOk) {
        return;
    }
    // The array order becomes the record order, so it has to stay in step with TextControlIds.
    for (const std::string& kept : kept_texts) file.try_write_record(quoted_record(without_offered_blank(kept)));
    file.try_close();
}

}  // namespace graph
