/*
 * Sends an image of the surface to a printer, a BMP file or the clipboard, without touching the
 * canvas it came from.
 */
#include "platform/window/qt/surface_output.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>

namespace platform::qt {

void print_surface(const QImage& surface, QPrinter& printer) {
    QPainter painter(&printer);
    // One-pixel coloured lines would blur in a JPEG image.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const QRect page = painter.viewport();
    QSize size = surface.size();
    // A 640 by 480 surface on a 4000 by 6000 page becomes 4000 by 3000, placed at the top left.
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), surface);
}

bool save_surface_as_bmp(const QImage& surface, const QString& path) { return surface.save(path, "BMP"); }

void copy_surface_to_clipboard(const QImage& surface) { QGuiApplication::clipboard()->setImage(surface); }

}  // namespace platform::qt
