#include "platform/window/qt/canvas.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace platform::qt {

namespace {

constexpr int DefaultFontPixels = 16;

QColor to_qcolor(RgbColor colour) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | colour)); }

}  // namespace

Canvas::Canvas(int width, int height)
    : text_font_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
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
    raster().clear(state_.background());
    state_.renewed();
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
    return state_.set_color(index);
}

RgbColor Canvas::set_color_rgb(RgbColor colour) {
    std::lock_guard lock(lock_);
    return state_.set_color_rgb(colour);
}

RgbColor Canvas::set_background_rgb(RgbColor colour) {
    std::lock_guard lock(lock_);
    return state_.set_background_rgb(colour);
}

RgbColor Canvas::remap_palette(std::int32_t index, RgbColor colour) {
    std::lock_guard lock(lock_);
    return state_.remap_palette(index, colour);
}

std::int16_t Canvas::set_text_color(std::int16_t index) {
    std::lock_guard lock(lock_);
    return state_.set_text_color(index);
}

void Canvas::clear() {
    std::lock_guard lock(lock_);
    raster().clear(state_.background());
    state_.cleared();
    changed();
}

XYCoord Canvas::move_to(std::int16_t x, std::int16_t y) {
    std::lock_guard lock(lock_);
    return state_.move_to({x, y});
}

std::int16_t Canvas::line_to(std::int16_t x, std::int16_t y) {
    std::lock_guard lock(lock_);
    const XYCoord from = state_.line_to({x, y});
    raster().line(from.x, from.y, x, y, state_.colour());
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
    if (!is_figure_control(control)) return 0;
    std::lock_guard lock(lock_);
    RasterSurface surface = raster();
    (surface.*figure)(control == GfillInterior, x1, y1, x2, y2, state_.colour());
    changed();
    return 1;
}

void Canvas::set_font(const QFont& font) {
    std::lock_guard lock(lock_);
    font_ = font;
}

void Canvas::set_text_rotation(std::int32_t tenths_of_degree) {
    std::lock_guard lock(lock_);
    state_.set_text_rotation(tenths_of_degree);
}

void Canvas::out_text(const QString& text) {
    std::lock_guard lock(lock_);
    const QFontMetrics metrics(font_);
    {
        QPainter painter(&image_);
        painter.setFont(font_);
        painter.setPen(to_qcolor(state_.colour()));
        painter.translate(state_.position().x, state_.position().y);
        // Counter-clockwise on the screen, whose y axis points down.
        painter.rotate(-state_.text_rotation() / 10.0);
        painter.drawText(QPointF(0, metrics.ascent()), text);
    }
    state_.advance_past_text(metrics.horizontalAdvance(text));
    changed();
}

int Canvas::text_extent(const QString& text) const {
    std::lock_guard lock(lock_);
    return QFontMetrics(font_).horizontalAdvance(text);
}

void Canvas::write_line(const QString& line) {
    std::lock_guard lock(lock_);
    const QFontMetrics metrics(text_font_);
    const int line_height = metrics.height();
    const DrawingState::OutputLine next = state_.next_output_line(image_.height() / line_height);
    if (next.scrolled) {
        // Scroll the surface up by one line of text.
        const int stride = static_cast<int>(image_.bytesPerLine());
        uchar* bits = image_.bits();
        const int kept_rows = image_.height() - line_height;
        std::memmove(bits, bits + static_cast<std::ptrdiff_t>(line_height) * stride,
                     static_cast<std::size_t>(kept_rows) * static_cast<std::size_t>(stride));
        raster().rectangle(true, 0, kept_rows, image_.width() - 1, image_.height() - 1, state_.background());
    }
    const int top = next.line * line_height;
    raster().rectangle(true, 0, top, image_.width() - 1, top + line_height - 1, state_.background());
    {
        QPainter painter(&image_);
        painter.setFont(text_font_);
        painter.setPen(to_qcolor(state_.text_colour()));
        painter.drawText(QPointF(0, top + metrics.ascent()), line);
    }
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
