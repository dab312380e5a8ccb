#pragma once

// Qt's own texts in the user's language: the titles and labels of the
// standard save and print dialogs and the standard buttons of message boxes,
// from the translations installed with Qt. Nothing else follows the locale:
// every number the system converts goes through locale-free conversions, so
// the files it writes are the same under any locale.

class QCoreApplication;
class QLocale;

namespace platform::qt {

// Installs Qt's translations for the locale into the application; without
// any for it (English, C) the texts stay as Qt writes them.
void install_qt_translations(QCoreApplication& application, const QLocale& locale);

}  // namespace platform::qt
