#include "platform/window/qt/font_selection.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "platform/window/qt/font_catalogue.hpp"
#include "platform/window/qt/text_conversion.hpp"

namespace platform::qt {

namespace {

constexpr int DefaultCellPixels = 16;
constexpr int MaxFontStretch = 4000;

int cell_height_at(QFont font, int pixel_size) {
    font.setPixelSize(pixel_size);
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

// The largest pixel size whose cell is at most cell pixels high (1 when even
// that one is taller). The cell grows with the size; starting from the
// proportional estimate, a step or two finds it.
int pixel_size_for_cell(const QFont& font, int cell) {
    const int cell_at_cell_size = std::max(1, cell_height_at(font, cell));
    int size = std::max(1, cell * cell / cell_at_cell_size);
    while (size > 1 && cell_height_at(font, size) > cell) --size;
    while (cell_height_at(font, size + 1) <= cell) ++size;
    return size;
}

}  // namespace

std::optional<QFont> font_of_spec(const FontSpec& spec) {
    const std::optional<QString> family = spec.face.empty()
                                              ? std::optional<QString>(QApplication::font().family())
                                              : FontCatalogue::installed_family(from_windows1252(spec.face));
    if (!family) return std::nullopt;
    QFont font(*family);
    font.setItalic(spec.italic);
    font.setPixelSize(pixel_size_for_cell(font, spec.height > 0 ? spec.height : DefaultCellPixels));
    if (spec.width > 0) {
        const int natural = std::max(1, QFontMetrics(font).averageCharWidth());
        font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * spec.width / natural)), 1, MaxFontStretch));
    }
    return font;
}

}  // namespace platform::qt
