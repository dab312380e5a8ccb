/*
 * Runs the same checks once per locale: the titles of the Save and Print dialogs and the texts of
 * the Yes and No buttons. The translations go into the application before a dialog opens, and the
 * texts are read while the dialog is up. The fixture builds a new application for each case, so
 * one locale's translations do not carry over into the next.
 */
#include "platform/window/qt/qt_translations.hpp"

#include <QAbstractButton>
#include <QLocale>
#include <QMessageBox>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/window/frame.hpp"
#include "qt_layer_fixture.hpp"

namespace platform::qt::testing {
namespace {

struct LanguageCase {
    // Also serves as the suffix of the test's name, so it may hold just letters, digits and
    // underscores.
    const char* locale;
    const char* save_title;
    const char* print_title;
    const char* yes;
    const char* no;
};

class QtTranslationsTest : public QtLayerTest, public ::testing::WithParamInterface<LanguageCase> {};

// The title of the dialog that the command opens.
std::string title_of_dialog_of(WindowLayer& layer, PredefinedCommand command) {
    // perform does not return while the dialog is open; the reader runs inside the dialog's loop
    // and then closes it.
    return read_from_modal([&] { layer.perform(command); },
                           [](QWidget& shown) { return shown.windowTitle().toStdString(); });
}

TEST_P(QtTranslationsTest, StandardDialogsAndButtonsReadInTheLocalesLanguage) {
    const LanguageCase& language = GetParam();
    install_qt_translations(application_, QLocale(QString::fromLatin1(language.locale)));
    EXPECT_EQ(title_of_dialog_of(layer_, PredefinedCommand::Save), language.save_title);
    EXPECT_EQ(title_of_dialog_of(layer_, PredefinedCommand::Print), language.print_title);

    std::vector<std::string> buttons;
    when_modal_shown([&](QWidget& shown) {
        auto& box = dynamic_cast<QMessageBox&>(shown);
        for (QAbstractButton* button : box.buttons()) buttons.push_back(button->text().toStdString());
        box.button(QMessageBox::No)->click();
    });
    messageboxqq("?", "Korvane - Graph 2D", 0x20 | 4);
    // The order of the buttons depends on the platform's layout, so they are sorted. The expected
    // list names No first because "&N" sorts before both "&S" and "&Y".
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{language.no, language.yes}));
}

INSTANTIATE_TEST_SUITE_P(Locales, QtTranslationsTest,
                         ::testing::Values(LanguageCase{"pt_BR", "Salvar como", "Imprimir", "&Sim", "&Não"},
                                           LanguageCase{"en_US", "Save As", "Print", "&Yes", "&No"},
                                           LanguageCase{"C", "Save As", "Print", "&Yes", "&No"}),
                         [](const auto& info) { return std::string(info.param.locale); });

}  // namespace
}  // namespace platform::qt::testing
