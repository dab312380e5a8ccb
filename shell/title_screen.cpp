/*
 * Paints a title panel from the canvas size and the points file: the points are read, two palette
 * entries become greys, and then band, letters and raised box are drawn in that order. The box
 * edges are worked out once and shared by the frame and by what fills it, either the scatter
 * preview or the feature names. Later steps rely on the palette and font set-up of earlier ones,
 * so the order matters.
 */
#include "shell/title_screen.hpp"

#include <vector>

#include "curves/fit_directory_files.hpp"
#include "graph/plot_frame.hpp"
#include "graph/window_state.hpp"
#include "platform/files/io_status.hpp"
#include "platform/files/text_file.hpp"
#include "platform/window/colours.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/process.hpp"
#include "shell/title_drawing.hpp"
#include "shell/title_preview.hpp"

namespace shell {

namespace {

using platform::PaletteBlack;
using platform::PaletteSilver;
using platform::PaletteWhite;

constexpr platform::RgbColor BandGrey = 0xA0A0A0;
constexpr platform::RgbColor GrooveGrey = 0x808080;
constexpr platform::RgbColor BoxGrey = 0x909090;
constexpr platform::RgbColor BoxFace = 0xEDCBA9;

// The three lines of a groove edge: dark, light, dark.
constexpr std::int16_t GrooveShades[3] = {PaletteBlack, PaletteSilver, PaletteBlack};

std::vector<PreviewPoint> read_points() {
    std::vector<PreviewPoint> points;
    platform::TextFile file;
    // A failed open gives no points, which title_screen treats like a file with too few of them.
    if (file.try_open(curves::PointsFileName, platform::OpenMode::CreateIfMissing) != platform::StatusOk) return points;
    // Reused for each record and stored only after both values were read; the first read that
    // fails ends the list and keeps the points so far.
    PreviewPoint point;
    while (file.try_read_list({&point.x, &point.y}) == platform::StatusOk) points.push_back(point);
    file.close();
    return points;
}

// The grey band down the right edge and across the canvas, with grooves.
void draw_band(int w, int h) {
    const int x0 = w - 135;
    // With h = 600, ya is 360 and yb is 360 - 211.76 - 67, truncated to 81.
    const int ya = scaled_pixel(h, 0.6f);
    const int yb = graph::truncate_pixel(static_cast<float>(ya) - static_cast<float>(ya) / 1.7f - 67.0f);

    // The fills come before the groove lines that run along their edges, which they would
    // otherwise paint over.
    filled_box(BandGrey, x0 + 3, 0, x0 + 180, ya + 240);
    filled_box(GrooveGrey, x0 - 1, 0, x0 + 9, yb);

    // The groove at yb, turning up to the top edge.
    for (int k = 0; k < 3; ++k) line_in(GrooveShades[k], 0, yb + k, x0 + 9 + k, yb + k);
    for (int k = 0; k < 3; ++k) line_in(GrooveShades[k], x0 + 9 + k, yb + k, x0 + 9 + k, 0);

    // The groove below it, turning down.
    filled_box(BandGrey, 0, yb + 3, x0 + 3, yb + 7);
    for (int k = 0; k < 3; ++k) line_in(GrooveShades[k], 0, yb + 8 + k, x0 - 1 + k, yb + 8 + k);
    for (int k = 0; k < 3; ++k) line_in(GrooveShades[k], x0 + 1 - k, yb + 8 + k, x0 + 1 - k, ya + 62 - k);

    // The grooves at y2, the lower one turning down to the band's end.
    const int y2 = ya + 60;
    filled_box(GrooveGrey, x0 - 1, y2 + 10, x0 + 9, y2 + 180);
    for (int k = 0; k < 3; ++k) line_in(GrooveShades[k], 0, y2 + k, x0 - 1 + k, y2 + k);
    // Fills the five rows between the groove that ends at y2 + 2 and the one that starts at y2 +
    // 8.
    filled_box(BandGrey, 0, y2 + 3, x0 + 3, y2 + 7);
    for (int k = 0; k < 3; ++k) line_in(GrooveShades[k], 0, y2 + 8 + k, x0 + 11 - k, y2 + 8 + k);
    for (int k = 0; k < 3; ++k) line_in(GrooveShades[k], x0 + 11 - k, y2 + 8 + k, x0 + 11 - k, y2 + 180);
}

// The column of letters, each drawn with its shadow and short pauses.
void draw_letters(int w) {
    platform::initializefonts();
    select_first_font({"t'Arial'h95w61i", "t'times new roman'h95w61i", "t'courier new'h95w61i", "t'Tahoma'h95w61i",
                       "t'CAC FUTURA CASUAL'h95w61i"});
    platform::sleepqq(30);
    const int x1 = w - 130;
    for (std::size_t letter = 0; letter < TitleLetters.size(); ++letter) {
        const bool last = letter + 1 == TitleLetters.size();
        const int x = letter == 0 ? x1 + 10 : x1;
        // The first three letters wait 50 ms each and the last one 20; with the 30 before the loop
        // the column holds up the caller for about 200 ms.
        shadowed_text(x, static_cast<int>(90 * letter), TitleLetters[letter], 4, 4, {10, 10, last ? 0u : 30u});
    }
}

// The raised box: a grey frame with an inner outline and a lit top-left edge.
void draw_box(const PreviewBox& box) {
    const int l = box.left;
    const int r = box.right;
    const int b = box.bottom;
    const int t = box.top;
    filled_box(BoxGrey, l - 74, t - 30, r + 30, b + 44);
    platform::setcolor(PaletteSilver);
    platform::rectangle(platform::GborderOnly, platform::pixel16(l - 69), platform::pixel16(t - 25),
                        platform::pixel16(r + 25), platform::pixel16(b + 39));
    platform::setcolor(PaletteBlack);
    platform::rectangle(platform::GborderOnly, platform::pixel16(l - 68), platform::pixel16(t - 24),
                        platform::pixel16(r + 24), platform::pixel16(b + 38));
    // The face reaches far enough beyond the plot area for what draw_preview writes outside it:
    // value labels start 60 pixels to the left and 10 below, the letter Y 21 above.
    filled_box(BoxFace, l - 67, t - 23, r + 23, b + 37);

    line_in(PaletteBlack, l - 74, b + 44, r + 30, b + 44);
    // Goes on from the end of the line before, so each pair draws two sides of the frame. The
    // light pairs come last and pass over the corners they share with the dark ones.
    platform::lineto(platform::pixel16(r + 30), platform::pixel16(t - 30));
    line_in(PaletteBlack, l - 73, b + 43, r + 29, b + 43);
    platform::lineto(platform::pixel16(r + 29), platform::pixel16(t - 29));
    line_in(PaletteSilver, l - 73, b + 43, l - 73, t - 29);
    platform::lineto(platform::pixel16(r + 29), platform::pixel16(t - 29));
    line_in(PaletteWhite, l - 74, b + 44, l - 74, t - 30);
    platform::lineto(platform::pixel16(r + 30), platform::pixel16(t - 30));
}

// The product's three feature names in the box.
void draw_feature_names(const PreviewBox& box) {
    platform::initializefonts();
    select_first_font({"t'times new roman'h55", "t'Arial'h50", "t'courier new'h40", "t'Tahoma'h50",
                       "t'CAC FUTURA CASUAL'h60"});
    const int x = box.left - 65;
    // The height left after three rows of 60 pixels, of which a quarter goes above each name. With
    // edges at 127 and 372 it is 65, and the names start 16, 92 and 168 pixels below the top.
    const int d = box.bottom - box.top - 180;
    shadowed_text(x, box.top + d / 4, "Ajuste de Curvas", 2, 1, {});
    shadowed_text(x, box.top + d / 2 + 60, "Tratamento de Dados", 2, 1, {});
    shadowed_text(x, box.top + (3 * (box.bottom - box.top) - 540) / 4 + 120, "Ferramentas", 2, 1, {});
}

}  // namespace

void title_screen() {
    const int w = graph::window_state.canvas_config.width;
    const int h = graph::window_state.canvas_config.height;
    const std::vector<PreviewPoint> points = read_points();
    // These are the shadow colours of shadowed_text, so they are set before the first letter.
    platform::remappalettergb(27, 0x707070);
    platform::remappalettergb(25, 0x505050);
    draw_band(w, h);
    // Has to come before draw_preview, which selects fonts without calling initializefonts itself.
    draw_letters(w);
    // For h = 600 the edges are left 140, right 540, top 127 and bottom 372; the canvas width
    // plays no part.
    const PreviewBox box{graph::truncate_pixel(static_cast<float>(h) * 0.2f + 20.0f),
                         graph::truncate_pixel(static_cast<float>(h) * 0.8f + 60.0f),
                         graph::truncate_pixel(static_cast<float>(h) * 0.25f - 23.0f),
                         graph::truncate_pixel(static_cast<float>(h) * 0.6f + 12.0f)};
    draw_box(box);
    if (points.size() < 2) {
        draw_feature_names(box);
    } else {
        draw_preview(points, box);
    }
}

}  // namespace shell
