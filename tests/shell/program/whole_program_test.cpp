// The real program on the Qt window layer (offscreen): started on a fit
// directory, its dialogs answered and its menus chosen from the window
// thread as a user would, until it ends through "&Menu principal".

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QTimer>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "graph/window_state.hpp"
#include "platform/files/text_file.hpp"
#include "platform/window/qt/application.hpp"
#include "shell/main_program.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;

// One thing the user does once the program has come to it: answers a
// dialog, or chooses a menu item.
struct Step {
    std::string what;
    // True once it could be done.
    std::function<bool()> attempt;
};

struct UserSession {
    std::vector<Step> steps;
    std::size_t next = 0;
    std::vector<QImage> canvas_at_texts_dialog;
    bool timed_out = false;
};

UserSession* session = nullptr;

QWidget* frame() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->findChild<QMenuBar*>() != nullptr) return widget;
    }
    return nullptr;
}

QImage canvas_image() {
    auto* child = frame()->findChild<QMdiSubWindow*>();
    auto* scroll = child != nullptr ? qobject_cast<QScrollArea*>(child->widget()) : nullptr;
    if (scroll == nullptr || scroll->widget() == nullptr) return {};
    return scroll->widget()->grab().toImage();
}

// The open dialog with this caption, if it is the active modal one.
QDialog* dialog_titled(const char* caption_utf8) {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible() || dialog->windowTitle() != QString::fromUtf8(caption_utf8)) {
        return nullptr;
    }
    return dialog;
}

void click(QDialog& dialog, int control_id) {
    auto* button = dialog.findChild<QAbstractButton*>(QStringLiteral("control_%1").arg(control_id));
    ASSERT_NE(button, nullptr) << control_id;
    button->click();
}

Step fit_options_with_bands_grid_and_error_bars() {
    return {"options dialog", [] {
                QDialog* dialog = dialog_titled("Korvane - Graph 2D (Ajustes)");
                if (dialog == nullptr) return false;
                for (const int box : {1006, 1012, 1014}) {
                    auto* check = dialog->findChild<QCheckBox*>(QStringLiteral("control_%1").arg(box));
                    EXPECT_NE(check, nullptr) << box;
                    if (check != nullptr) check->setChecked(true);
                }
                click(*dialog, 1);
                return true;
            }};
}

Step confirm_texts() {
    return {"texts dialog", [] {
                QDialog* dialog = dialog_titled("Korvane - Graph 2D (Legenda)");
                if (dialog == nullptr) return false;
                session->canvas_at_texts_dialog.push_back(canvas_image());
                click(*dialog, 1);
                return true;
            }};
}

// The save dialog reads in the user's language; it is cancelled.
Step cancel_save_dialog_in_users_language() {
    return {"save dialog", [] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr || !dialog->isVisible()) return false;
                const bool portuguese = QLocale::system().language() == QLocale::Portuguese;
                EXPECT_EQ(dialog->windowTitle().toStdString(), portuguese ? "Salvar como" : "Save As");
                dialog->reject();
                return true;
            }};
}

// Chooses the item when its menu and the item are enabled and no dialog is
// open. The item is triggered from an event of its own, as a click would:
// a dialog that it opens then runs while the steps go on.
Step choose(int menu, int item, const char* label) {
    return {label, [menu, item] {
                if (QApplication::activeModalWidget() != nullptr) return false;
                QMenu* chosen = frame()->findChild<QMenuBar*>()->actions().at(menu - 1)->menu();
                QAction* action = chosen->actions().at(item - 1);
                if (!chosen->menuAction()->isEnabled() || !action->isEnabled()) return false;
                QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
                return true;
            }};
}

// The box of the file error report: its text is kept, OK answers it.
Step accept_report(std::string& text) {
    return {"file error report", [&text] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr || !box->isVisible()) return false;
                text = box->text().toStdString();
                box->button(QMessageBox::Ok)->click();
                return true;
            }};
}

// The program's entry as the test starts it: the user's steps are set to
// run on the window thread, then the real main program.
void driven_main_program() {
    QMetaObject::invokeMethod(qApp, [] {
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [poll] {
            if (session->next == session->steps.size()) {
                poll->stop();
                return;
            }
            if (session->steps[session->next].attempt()) ++session->next;
        });
        poll->start(20);
        QTimer::singleShot(150000, qApp, [] {
            session->timed_out = true;
            QApplication::exit(1);
        });
    });
    shell::main_program();
}

int run_program(UserSession& steps) {
    session = &steps;
    char name[] = "korvane_graph2d";
    char* argv[] = {name, nullptr};
    int argc = 1;
    return platform::qt::run_application(argc, argv, driven_main_program);
}

TEST(WholeProgram, DrawsTheFitZoomsAndEndsByTheMainMenuItem) {
    test_support::TempDirectory directory;
    for (const auto& entry : fs::directory_iterator(KORVANE_EXAMPLES_DIR)) fs::copy(entry.path(), entry.path().filename());
    UserSession steps;
    steps.steps = {fit_options_with_bands_grid_and_error_bars(),
                   confirm_texts(),
                   choose(3, 2, "zoom"),
                   confirm_texts(),
                   choose(3, 3, "superzoom"),
                   confirm_texts(),
                   choose(3, 2, "zoom back"),
                   confirm_texts(),
                   choose(1, 3, "save"),
                   cancel_save_dialog_in_users_language(),
                   choose(1, 4, "main menu")};
    const int status = run_program(steps);

    ASSERT_FALSE(steps.timed_out) << "stopped before: " << steps.steps[steps.next].what;
    // The window layer has set the C library's locale from the environment:
    // a locale asked for must be installed for the run to mean anything.
    const char* asked = std::getenv("LC_ALL");
    if (asked != nullptr && *asked != '\0') {
        EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), asked);
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(steps.next, steps.steps.size());
    // The first canvas is the platform's choice, at most 800 wide (the
    // offscreen screen gives 800 and its own height); zoom goes from 800.
    ASSERT_EQ(steps.canvas_at_texts_dialog.size(), 4u);
    EXPECT_EQ(steps.canvas_at_texts_dialog[0].width(), 800);
    EXPECT_EQ(steps.canvas_at_texts_dialog[1].size(), QSize(1001, 750));
    EXPECT_EQ(steps.canvas_at_texts_dialog[2].size(), QSize(2401, 1801));
    EXPECT_EQ(steps.canvas_at_texts_dialog[3].size(), QSize(800, 600));

    // The rebuilt curve and its bands stay, under every locale the bytes that
    // the run under C wrote into the fixture; the scratch and range files
    // are gone.
    for (const char* kept : {"GRAFIC3.DAT", "GRAF2SUP.DAT", "GRAF2INF.DAT", "Predict_sup.dat", "Predict_inf.dat", "NOMES"}) {
        const fs::path written = platform::resolve_file_name(kept);
        ASSERT_TRUE(fs::exists(written)) << kept;
        EXPECT_TRUE(test_support::read_file(written) ==
                    test_support::read_file(test_support::fixture_path("program_example") / kept))
            << kept << " differs from the fixture's";
    }
    for (const char* gone : {"INIFIM.D", "AVS", "maxmin", "deltax", "deltay"}) {
        EXPECT_FALSE(fs::exists(platform::resolve_file_name(gone))) << gone;
    }
    const std::string curve = test_support::read_file("GRAFIC3.DAT");
    EXPECT_EQ(std::count(curve.begin(), curve.end(), '\n'), 41);
    // The texts file of this run, at the start directory, ends with the function text.
    EXPECT_NE(test_support::read_file("NOMES").find("\"Modelo  y = a*exp(b*x)"), std::string::npos);

    // At superzoom the texts dialog has cleared the wait text, which starts
    // at (10, 10): nothing of it is left right of x = 600 either.
    const QImage& superzoom = steps.canvas_at_texts_dialog[2];
    for (int y = 0; y <= 110; ++y) {
        for (int x = 601; x < superzoom.width(); ++x) {
            ASSERT_EQ(superzoom.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << "ink at " << x << ", " << y;
        }
    }

    // The final canvas shows a plot: much drawn on the white, in several colours.
    const QImage& canvas = steps.canvas_at_texts_dialog[3];
    ASSERT_EQ(canvas.size(), QSize(800, 600));
    std::size_t drawn = 0;
    std::set<QRgb> colours;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb pixel = canvas.pixel(x, y) & 0xFFFFFF;
            if (pixel != 0xFFFFFF) ++drawn;
            colours.insert(pixel);
        }
    }
    EXPECT_GT(drawn, 5000u);
    EXPECT_GE(colours.size(), 4u);
}

enum class NoFile { Fifo, ZeroDevice };

class ProgramStartUp : public ::testing::TestWithParam<NoFile> {};

// At start-up a FIFO stands in for the curve file, which the range check
// reads, and the formula file, which the first drawing of a tool graph
// reads before anything else, is a FIFO or a character device: the range
// check passes over the curve file and the formula file's open ends the
// program with the report that names it. The alarm ends the test if the
// program waits instead.
TEST_P(ProgramStartUp, ReportsAnInputThatIsNoFile) {
    test_support::TempDirectory directory;
    ASSERT_EQ(::mkfifo("GRAFIC3.DAT", 0666), 0);
    if (GetParam() == NoFile::Fifo) {
        ASSERT_EQ(::mkfifo("iteste.npa", 0666), 0);
    } else {
        fs::create_symlink("/dev/zero", "iteste.npa");
    }
    ::alarm(30);
    std::string report;
    UserSession steps;
    steps.steps = {accept_report(report)};
    const int status = run_program(steps);
    ::alarm(0);

    ASSERT_FALSE(steps.timed_out) << "stopped before: " << steps.steps[steps.next].what;
    EXPECT_EQ(report, "Erro 30: open failure\nArquivo: iteste.npa");
    EXPECT_EQ(status, 1);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ProgramStartUp, ::testing::Values(NoFile::Fifo, NoFile::ZeroDevice),
                         [](const auto& info) { return info.param == NoFile::Fifo ? "Fifo" : "ZeroDevice"; });

}  // namespace
