// The real program on the Qt window layer (offscreen): started on a fit
// directory, its dialogs answered and its menus chosen from the window
// thread as a user would, until it ends through "&Menu principal".

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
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

#include "graph/plot_frame.hpp"
#include "graph/window_state.hpp"
#include "platform/files/text_file.hpp"
#include "platform/window/qt/application.hpp"
#include "shell/main_program.hpp"
#include "tests/support/line_comparison.hpp"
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
    // Since when no dialog has been open.
    QElapsedTimer without_dialog;
    bool timed_out = false;
};

// How long a user takes from closing a dialog to choosing a menu item. The
// program's menus come back as a dialog closes, while the program still
// draws what the dialog asked for (the texts dialog's texts).
constexpr qint64 UserReactionMs = 300;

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

// Chooses the item when its menu and the item are enabled and no dialog has
// been open for a user's reaction time. The item is triggered from an event
// of its own, as a click would: a dialog that it opens then runs while the
// steps go on.
Step choose(int menu, int item, const char* label) {
    return {label, [menu, item] {
                if (session->without_dialog.elapsed() < UserReactionMs) return false;
                QMenu* chosen = frame()->findChild<QMenuBar*>()->actions().at(menu - 1)->menu();
                QAction* action = chosen->actions().at(item - 1);
                if (!chosen->menuAction()->isEnabled() || !action->isEnabled()) return false;
                QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
                return true;
            }};
}

bool is_white(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; }
bool is_black(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0; }

// The y ticks' length and the drop of the x labels' row below the frame on
// a canvas.
struct TickSizes {
    int major_tick;
    int x_label_drop;
};

// No y tick label reaches into the columns of the y ticks: from the column
// left of the major ticks, which stays clear, to the one left of the axis
// lines, every pixel beside the frame's height (down to the x labels' row)
// is white or part of a tick: black, joined to the axis lines by black, at
// most a major tick's length. The labels are drawn, left of that.
void expect_y_labels_clear_of_the_ticks(const QImage& canvas, TickSizes sizes) {
    const graph::PlotFrame frame = graph::plot_frame_for_canvas(canvas.width(), canvas.height());
    const int clear_column = frame.left - sizes.major_tick - 1;
    const int first_row = frame.top - sizes.major_tick - 10;
    const int last_row = frame.bottom + sizes.x_label_drop - 1;
    for (int y = first_row; y <= last_row; ++y) {
        int tick_start = frame.left;
        while (tick_start > frame.left - sizes.major_tick && is_black(canvas, tick_start - 1, y)) --tick_start;
        for (int x = clear_column; x < tick_start && x <= frame.left - 2; ++x) {
            ASSERT_TRUE(is_white(canvas, x, y))
                << "label ink at " << x << ", " << y << " on the canvas of width " << canvas.width();
        }
    }
    std::size_t label_ink = 0;
    for (int y = first_row; y <= last_row; ++y) {
        for (int x = frame.left - 100; x < clear_column; ++x) label_ink += is_white(canvas, x, y) ? 0 : 1;
    }
    EXPECT_GT(label_ink, 100u) << "no y labels on the canvas of width " << canvas.width();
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
        session->without_dialog.start();
        QObject::connect(poll, &QTimer::timeout, [poll] {
            if (QApplication::activeModalWidget() != nullptr) session->without_dialog.restart();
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
        EXPECT_TRUE(test_support::same_file_lines(written, test_support::fixture_path("program_example") / kept))
            << kept << " differs from the fixture's";
    }
    for (const char* gone : {"INIFIM.D", "AVS", "maxmin", "deltax", "deltay"}) {
        EXPECT_FALSE(fs::exists(platform::resolve_file_name(gone))) << gone;
    }
    const std::string curve = test_support::read_file("GRAFIC3.DAT");
    EXPECT_EQ(std::count(curve.begin(), curve.end(), '\n'), 41);
    // The texts file of this run, at the start directory, ends with the function text.
    EXPECT_NE(test_support::read_file("NOMES").find("\"Modelo  y = a*exp(b*x)"), std::string::npos);

    constexpr TickSizes Normal{7, 10};
    constexpr TickSizes Superzoom{15, 30};
    expect_y_labels_clear_of_the_ticks(steps.canvas_at_texts_dialog[0], Normal);
    expect_y_labels_clear_of_the_ticks(steps.canvas_at_texts_dialog[1], Normal);
    expect_y_labels_clear_of_the_ticks(steps.canvas_at_texts_dialog[2], Superzoom);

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
