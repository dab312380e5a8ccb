#pragma once

// The surface leaves the window: printed scaled to the page, saved as a BMP
// file, copied to the clipboard.

#include <QString>

class QImage;
class QPrinter;

namespace platform::qt {

// The whole surface, as large as the page allows with its proportions kept.
void print_surface(const QImage& surface, QPrinter& printer);
bool save_surface_as_bmp(const QImage& surface, const QString& path);
void copy_surface_to_clipboard(const QImage& surface);

}  // namespace platform::qt
