#include "platform/window/qt/canvas.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace platform::qt {

namespace {

constexpr int DefaultFontPixels = 16;

QColor to_qcolor(RgbColor colour) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | colour)); }

bool is_palette_index(std::int32_t index) { return index >= 0 && index < PaletteSize; }

}  // namespace

Canvas::Canvas(int width, int height)
    : palette_(default_palette()), colour_(palette_[15]), text_font_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    font_.setPixelSize(DefaultFontPixels);
    text_font_.setPixelSize(DefaultFontPixels);
    resize(width, height);
}

void Canvas::set_change_listener(std::function<void()> listener) {
    std::lock_guard lock(lock_);
    listener_ = std::move(listener);
}

void Canvas::changed() {
    if (listener_) listener_();
}

RasterSurface Canvas::raster() {
    return RasterSurface(reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height(),
                         static_cast<int>(image_.bytesPerLine() / 4));
}

void Canvas::resize(int width, int height) {
    std::lock_guard lock(lock_);
    image_ = QImage(width, height, QImage::Format_RGB32);
    raster().clear(background_);
    position_ = {};
    text_line_ = 0;
    changed();
}

int Canvas::width() const {
    std::lock_guard lock(lock_);
    return image_.width();
}

int Canvas::height() const {
    std::lock_guard lock(lock_);
    return image_.height();
}

QSize Canvas::character_cell() const {
    std::lock_guard lock(lock_);
    const QFontMetrics metrics(text_font_);
    return {std::max(1, metrics.averageCharWidth()), std::max(1, metrics.height())};
}

std::int16_t Canvas::set_color(std::int16_t index) {
    std::lock_guard lock(lock_);
    if (!is_palette_index(index)) return -1;
    const std::int16_t previous = colour_index_;
    colour_index_ = index;
    colour_ = palette_[static_cast<std::size_t>(index)];
    return previous;
}

RgbColor Canvas::set_color_rgb(RgbColor colour) {
    std::lock_guard lock(lock_);
    const RgbColor previous = colour_;
    colour_ = colour & 0xFFFFFFu;
    return previous;
}

RgbColor Canvas::set_background_rgb(RgbColor colour) {
    std::lock_guard lock(lock_);
    const RgbColor previous = background_;
    background_ = colour & 0xFFFFFFu;
    return previous;
}

RgbColor Canvas::remap_palette(std::int32_t index, RgbColor colour) {
    std::lock_guard lock(lock_);
    if (!is_palette_index(index)) return static_cast<RgbColor>(-1);
    const RgbColor previous = palette_[static_cast<std::size_t>(index)];
    palette_[static_cast<std::size_t>(index)] = colour & 0xFFFFFFu;
    return previous;
}

std::int16_t Canvas::set_text_color(std::int16_t index) {
    std::lock_guard lock(lock_);
    if (!is_palette_index(index)) return -1;
    const std::int16_t previous = text_colour_index_;
    text_colour_index_ = index;
    return previous;
}

void Canvas::clear() {
    std::lock_guard lock(lock_);
    raster().clear(background_);
    text_line_ = 0;
    changed();
}

XYCoord Canvas::move_to(std::int16_t x, std::int16_t y) {
    std::lock_guard lock(lock_);
    const XYCoord previous = position_;
    position_ = {x, y};
    return previous;
}

std::int16_t Canvas::line_to(std::int16_t x, std::int16_t y) {
    std::lock_guard lock(lock_);
    raster().line(position_.x, position_.y, x, y, colour_);
    position_ = {x, y};
    changed();
    return 1;
}

std::int16_t Canvas::rectangle(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                               std::int16_t y2) {
    return closed_figure(&RasterSurface::rectangle, control, x1, y1, x2, y2);
}

std::int16_t Canvas::ellipse(std::int16_t control, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                             std::int16_t y2) {
    return closed_figure(&RasterSurface::ellipse, control, x1, y1, x2, y2);
}

std::int16_t Canvas::closed_figure(Figure figure, std::int16_t control, std::int16_t x1, std::int16_t y1,
                                   std::int16_t x2, std::int16_t y2) {
    if (control != GfillInterior && control != GborderOnly) return 0;
    std::lock_guard lock(lock_);
    RasterSurface surface = raster();
    (surface.*figure)(control == GfillInterior, x1, y1, x2, y2, colour_);
    changed();
    return 1;
}

void Canvas::set_font(const QFont& font) {
    std::lock_guard lock(lock_);
    font_ = font;
}

void Canvas::set_text_rotation(std::int32_t tenths_of_degree) {
    std::lock_guard lock(lock_);
    rotation_ = tenths_of_degree;
}

void Canvas::out_text(const QString& text) {
    std::lock_guard lock(lock_);
    const QFontMetrics metrics(font_);
    const double degrees = rotation_ / 10.0;
    {
        QPainter painter(&image_);
        painter.setFont(font_);
        painter.setPen(to_qcolor(colour_));
        painter.translate(position_.x, position_.y);
        // Counter-clockwise on the screen, whose y axis points down.
        painter.rotate(-degrees);
        painter.drawText(QPointF(0, metrics.ascent()), text);
    }
    const double advance = metrics.horizontalAdvance(text);
    const double radians = degrees * std::numbers::pi / 180.0;
    position_ = {pixel16(position_.x + std::lround(advance * std::cos(radians))),
                 pixel16(position_.y - std::lround(advance * std::sin(radians)))};
    changed();
}

void Canvas::write_line(const QString& line) {
    std::lock_guard lock(lock_);
    const QFontMetrics metrics(text_font_);
    const int line_height = metrics.height();
    if ((text_line_ + 1) * line_height > image_.height() && text_line_ > 0) {
        // Scroll the surface up by one line of text.
        const int stride = static_cast<int>(image_.bytesPerLine());
        uchar* bits = image_.bits();
        const int kept_rows = image_.height() - line_height;
        std::memmove(bits, bits + static_cast<std::ptrdiff_t>(line_height) * stride,
                     static_cast<std::size_t>(kept_rows) * static_cast<std::size_t>(stride));
        raster().rectangle(true, 0, kept_rows, image_.width() - 1, image_.height() - 1, background_);
        --text_line_;
    }
    const int top = text_line_ * line_height;
    raster().rectangle(true, 0, top, image_.width() - 1, top + line_height - 1, background_);
    {
        QPainter painter(&image_);
        painter.setFont(text_font_);
        painter.setPen(to_qcolor(palette_[static_cast<std::size_t>(text_colour_index_)]));
        painter.drawText(QPointF(0, top + metrics.ascent()), line);
    }
    ++text_line_;
    changed();
}

void Canvas::paint(QPainter& painter, const QRectF& target) const {
    std::lock_guard lock(lock_);
    painter.drawImage(target, image_);
}

QImage Canvas::snapshot() const {
    std::lock_guard lock(lock_);
    return image_.copy();
}

}  // namespace platform::qt
