/*
 * Loads Qt's base translations for a locale and, when found, installs them.
 */
#include "platform/window/qt/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform::qt {

void install_qt_translations(QCoreApplication& application, const QLocale& locale) {
    // Installing takes no ownership, so the application is the parent and keeps the translator
    // alive.
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace platform::qt
