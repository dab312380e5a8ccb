/*
 * Paints text with Qt straight into the drawing surface's pixels and shows or copies them, under
 * one lock. Drawing operations change the surface and then call the change listener while still
 * holding the lock. Two fonts are kept apart: font_ for graphics text and text_font_ for standard
 * output.
 */
#include "platform/window/qt/canvas.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace platform::qt {

namespace {

constexpr int DefaultFontPixels = 16;

QColor to_qcolor(RgbColor colour) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | colour)); }

// The surface's pixels as an image, to paint into.
QImage image_over(DrawingSurface& surface) {
    // The image wraps the surface's memory without copying, so painting on it changes the surface.
    // It must not be used after the surface is renewed or the lock released.
    return QImage(reinterpret_cast<uchar*>(surface.pixels()), surface.width(), surface.height(),
                  static_cast<qsizetype>(surface.width()) * 4, QImage::Format_RGB32);
}

// The surface's pixels as an image, to read.
QImage image_over(const DrawingSurface& surface) {
    return QImage(reinterpret_cast<const uchar*>(surface.pixels()), surface.width(), surface.height(),
                  static_cast<qsizetype>(surface.width()) * 4, QImage::Format_RGB32);
}

}  // namespace

Canvas::Access::Access(Canvas& canvas, bool repaint) : canvas_(canvas), lock_(canvas.lock_), repaint_(repaint) {}

// The body runs before the members are destroyed, so the listener is called with lock_ still in
// place.
Canvas::Access::~Access() {
    if (repaint_) canvas_.changed();
}

// Fonts need the QApplication, which must exist before a canvas is built.
Canvas::Canvas(int width, int height)
    : surface_(width, height), text_font_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    font_.setPixelSize(DefaultFontPixels);
    text_font_.setPixelSize(DefaultFontPixels);
}

void Canvas::set_change_listener(std::function<void()> listener) {
    std::lock_guard lock(lock_);
    listener_ = std::move(listener);
}

// Takes no lock itself: out_text and write_line call it holding theirs.
void Canvas::changed() {
    if (listener_) listener_();
}

int Canvas::width() const {
    std::lock_guard lock(lock_);
    return surface_.width();
}

int Canvas::height() const {
    std::lock_guard lock(lock_);
    return surface_.height();
}

QSize Canvas::character_cell() const {
    std::lock_guard lock(lock_);
    const QFontMetrics metrics(text_font_);
    // At least 1 each way, so a caller can divide by the cell size.
    return {std::max(1, metrics.averageCharWidth()), std::max(1, metrics.height())};
}

void Canvas::set_font(const QFont& font) {
    std::lock_guard lock(lock_);
    font_ = font;
}

// Reads font_ without locking; the caller holds the lock.
int Canvas::advance_of(const QString& text) const { return QFontMetrics(font_).horizontalAdvance(text); }

void Canvas::out_text(const QString& text) {
    std::lock_guard lock(lock_);
    const DrawingState& state = surface_.state();
    {
        QImage image = image_over(surface_);
        QPainter painter(&image);
        painter.setFont(font_);
        painter.setPen(to_qcolor(state.colour()));
        // Moving the origin before rotating makes the text turn about the current position.
        painter.translate(state.position().x, state.position().y);
        // Counter-clockwise on the screen, whose y axis points down.
        painter.rotate(-state.text_rotation() / 10.0);
        // drawText places the baseline, so the ascent is added to put the text's upper left corner
        // at the position.
        painter.drawText(QPointF(0, QFontMetrics(font_).ascent()), text);
    }
    // Only after painting, since the painter starts from the old position.
    surface_.advance_past_text(advance_of(text));
    changed();
}

int Canvas::text_extent(const QString& text) const {
    std::lock_guard lock(lock_);
    return advance_of(text);
}

void Canvas::write_line(const QString& line) {
    std::lock_guard lock(lock_);
    const QFontMetrics metrics(text_font_);
    // The band is already scrolled into place and cleared, so only the glyphs remain to be drawn.
    // With top 32 and ascent 12 the baseline is at 44.
    const DrawingSurface::OutputBand band = surface_.next_output_band(metrics.height());
    {
        QImage image = image_over(surface_);
        QPainter painter(&image);
        painter.setFont(text_font_);
        painter.setPen(to_qcolor(surface_.state().text_colour()));
        painter.drawText(QPointF(0, band.top + metrics.ascent()), line);
    }
    changed();
}

void Canvas::paint(QPainter& painter, const QRectF& target) const {
    std::lock_guard lock(lock_);
    painter.drawImage(target, image_over(surface_));
}

QImage Canvas::snapshot() const {
    std::lock_guard lock(lock_);
    // A deep copy, because the wrapped pixels may change once the lock is released.
    return image_over(surface_).copy();
}

}  // namespace platform::qt
