/*
 * Draws a known picture, sends it out as a bitmap file, through the Save dialog, to the clipboard
 * and into a PDF, then reads it back and compares it pixel by pixel with the canvas snapshot.
 * Lossy or shifted output therefore fails. Comparisons convert to RGB32 first, since QImage treats
 * images of different formats as unequal.
 */
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QImage>
#include <QPrinter>
#include <functional>

#include "platform/window/frame.hpp"
#include "platform/window/graphics.hpp"
#include "platform/window/qt/surface_output.hpp"
#include "qt_layer_fixture.hpp"
#include "tests/support/temp_directory.hpp"

namespace platform::qt::testing {
namespace {

class QtSurfaceOutputTest : public QtLayerTest {
protected:
    // A white surface with a red frame and a filled blue ellipse.
    void draw_surface() {
        WindowConfig config = config_of(120, 80);
        setwindowconfig(config);
        setbkcolorrgb(0xFFFFFF);
        clearscreen(0);
        setcolorrgb(0xFF0000);
        // 119 and 79 are the last column and row of the 120 by 80 surface, so the frame lies on
        // its very edge and a cropped copy would lose part of it.
        rectangle(GborderOnly, 0, 0, 119, 79);
        setcolorrgb(0x0000FF);
        ellipse(GfillInterior, 30, 20, 89, 59);
    }

    test_support::TempDirectory directory_;
};

TEST_F(QtSurfaceOutputTest, SavedBitmapHoldsTheSurface) {
    draw_surface();
    const QImage surface = layer_.canvas().snapshot();
    ASSERT_TRUE(save_surface_as_bmp(surface, QStringLiteral("plot.bmp")));
    QFile file(QStringLiteral("plot.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    QImage saved(QStringLiteral("plot.bmp"), "BMP");
    ASSERT_EQ(saved.size(), surface.size());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), surface);
}

TEST_F(QtSurfaceOutputTest, SaveCommandWritesTheSurfaceToTheBitmapTheUserNames) {
    draw_surface();
    // Typed without a suffix; the file is later read as grafico.bmp, so the command has to add it.
    const QString chosen = QDir::current().absoluteFilePath(QStringLiteral("grafico"));
    // As a user would: type the name and accept, again at every tick while the
    // dialog stays open (it ignores an accept while it still reads the folder).
    QTimer typist;
    // Fires inside the dialog's own loop, as perform blocks until the dialog is done. Ticks that
    // find no file dialog do nothing.
    QObject::connect(&typist, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // This is the object name of the edit field in Qt's own file dialog; a native dialog has
        // no such child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(chosen);
        // Called by name because accept is protected in QFileDialog, and queued so that it runs
        // after this handler has returned.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    typist.start(20);
    EXPECT_EQ(layer_.perform(PredefinedCommand::Save), 0);
    const QImage saved(QStringLiteral("grafico.bmp"), "BMP");
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), layer_.canvas().snapshot());
}

TEST_F(QtSurfaceOutputTest, SelectAllAndCopyPutTheSurfaceOnTheClipboard) {
    draw_surface();
    EXPECT_EQ(layer_.perform(PredefinedCommand::SelectAll), 0);
    EXPECT_EQ(layer_.perform(PredefinedCommand::Copy), 0);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              layer_.canvas().snapshot());
}

TEST_F(QtSurfaceOutputTest, PrintedDocumentHoldsTheSurfaceWithoutLoss) {
    draw_surface();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("plot.pdf"));
    print_surface(layer_.canvas().snapshot(), printer);

    QFile file(QStringLiteral("plot.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The surface goes into the document as one image of its own size,
    // compressed without loss.
    const qsizetype image = pdf.indexOf("/Width 120\n/Height 80");
    ASSERT_GE(image, 0);
    // Skips the 7 characters of "stream" and its newline, to the first compressed byte.
    const qsizetype start = pdf.indexOf("stream\n", image) + 7;
    const qsizetype end = pdf.indexOf("\nendstream", start);
    ASSERT_TRUE(pdf.mid(image, start - image).contains("/FlateDecode"));
    const QImage surface = layer_.canvas().snapshot();
    QByteArray compressed = pdf.mid(start, end - start);
    const auto expected_size = static_cast<quint32>(surface.width() * surface.height() * 3);
    // qUncompress wants the unpacked size as four big-endian bytes ahead of the zlib data.
    // Prepending the low byte first leaves the high byte in front: 120 * 80 * 3 = 28800 = 0x7080
    // becomes 00 00 70 80.
    compressed.prepend(static_cast<char>(expected_size & 0xFF));
    compressed.prepend(static_cast<char>((expected_size >> 8) & 0xFF));
    compressed.prepend(static_cast<char>((expected_size >> 16) & 0xFF));
    compressed.prepend(static_cast<char>(expected_size >> 24));
    const QByteArray rgb = qUncompress(compressed);
    ASSERT_EQ(static_cast<quint32>(rgb.size()), expected_size);
    // The image uses rgb's buffer without copying it, so rgb must outlive it. The row length, 360
    // bytes here, is passed because QImage otherwise assumes rows aligned to four bytes.
    const QImage printed(reinterpret_cast<const uchar*>(rgb.constData()), surface.width(), surface.height(),
                         surface.width() * 3, QImage::Format_RGB888);
    EXPECT_EQ(printed.convertToFormat(QImage::Format_RGB32), surface);
}

}  // namespace
}  // namespace platform::qt::testing
