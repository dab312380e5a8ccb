/*
 * Runs the shell's start-up steps against a recording backend and checks what they leave behind:
 * the menu bar, the graph modes, the canvas, the frame placement and the start directory with the
 * texts file path. A test installs the backend before it calls a step, because it later reads
 * either the backend's resulting state or the list of calls the backend received. The rest is read
 * from graph::window_state and graph::graph_state(), which are shared by the whole process, so the
 * tests that depend on them run on a fresh-run fixture. Tests that touch files create a temporary
 * directory first, and relative names such as NOMES then land in it.
 */
#include "shell/start_up.hpp"

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "graph/graph_state.hpp"
#include "graph/graph_texts.hpp"
#include "graph/window_state.hpp"
#include "platform/files/directories.hpp"
#include "platform/files/io_status.hpp"
#include "platform/files/text_file.hpp"
#include "platform/text/windows1252.hpp"
#include "platform/window/menus.hpp"
#include "shell/menu_commands.hpp"
#include "tests/support/fresh_run_state.hpp"
#include "tests/support/recording_backend.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/unspelled_directory_names.hpp"

namespace {

using platform::PredefinedCommand;
using test_support::InstalledRecordingBackend;
using test_support::RecordedCall;
namespace fs = std::filesystem;

using Options = test_support::RecordingBackend::Options;

// What an item does: its routine, or its predefined command.
struct ExpectedItem {
    std::string text;
    int flags;
    platform::MenuCallback routine;
    // Empty when the item runs a routine. Both fields are compared for each item, so one recorded
    // with the right command and a leftover routine still fails.
    std::optional<PredefinedCommand> command;
};

// Compares one menu with its expected title and items, position by position. The title must be
// grayed in every menu checked, so that flag is fixed here and not passed in.
void expect_menu(const test_support::MenuModel& menu, std::string_view text, const std::vector<ExpectedItem>& items) {
    EXPECT_EQ(menu.text, text);
    EXPECT_EQ(menu.flags, platform::MenuGrayed) << menu.text;
    // Stops this helper before the loop can index past the shorter list. It returns only from the
    // helper, so the calling test still goes on to its next menu.
    ASSERT_EQ(menu.items.size(), items.size()) << menu.text;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const auto& item = menu.items[index];
        const auto& expected = items[index];
        EXPECT_EQ(item.text, expected.text);
        EXPECT_EQ(item.flags, expected.flags) << item.text;
        EXPECT_EQ(item.action.callback, expected.routine) << item.text;
        EXPECT_EQ(item.action.command, expected.command) << item.text;
    }
}

using StartUp = test_support::FreshRunTest;

TEST_F(StartUp, LeavesTheSystemsThreeMenusGrayed) {
    test_support::TempDirectory directory;
    InstalledRecordingBackend backend;
    shell::start_up();

    const auto menus = backend.menus();
    ASSERT_EQ(menus.size(), 3u);
    constexpr int Enabled = platform::MenuEnabled;
    // Accented texts go through cp1252 because the menus hold them in that single-byte encoding.
    // Plain ASCII texts are the same bytes either way and are compared as written.
    expect_menu(menus[0], "&Arquivo",
                {{platform::cp1252("&Imprimir gráfico (superzoom)..."), platform::MenuGrayed,
                  shell::menu_print_superzoom, std::nullopt},
                 {"Imprimir &tela", Enabled, shell::menu_print_screen, std::nullopt},
                 {"&Salvar...", Enabled, nullptr, PredefinedCommand::Save},
                 {"&Menu principal", Enabled, nullptr, PredefinedCommand::Exit}});
    expect_menu(menus[1], "&Editar",
                {{"&Selecionar tudo", Enabled, nullptr, PredefinedCommand::SelectAll},
                 {"&Copiar", Enabled, nullptr, PredefinedCommand::Copy},
                 {"&Pausa", Enabled, nullptr, PredefinedCommand::State}});
    expect_menu(menus[2], platform::cp1252("&Gráfico"),
                {{platform::cp1252("&Gráfico 2D"), Enabled, shell::menu_graph_2d, std::nullopt},
                 {"&Zoom", Enabled, shell::menu_zoom, std::nullopt},
                 {"&Superzoom", Enabled, shell::menu_superzoom, std::nullopt}});
}

// The menu bar is rebuilt by exactly these calls, in this order.
TEST_F(StartUp, RebuildsTheMenuBarByTheListedCalls) {
    test_support::TempDirectory directory;
    InstalledRecordingBackend backend;
    shell::start_up();

    using Call = std::tuple<std::string, std::vector<long>, std::string>;
    // Keeps only the calls that change the menu bar. Start-up makes others as well, such as
    // clickmenuqq, and those must not disturb the comparison.
    std::vector<Call> menu_calls;
    for (const RecordedCall& call : backend.calls()) {
        if (call.op == "appendmenuqq" || call.op == "deletemenuqq" || call.op == "modifymenuflagsqq" ||
            call.op == "modifymenustringqq") {
            // Only the numbers and the text are kept. The routine or command behind an appended
            // item is checked by the test above, on the finished menus.
            menu_calls.emplace_back(call.op, call.numbers, call.text);
        }
    }
    // In the title and deletion calls the numbers are menu and item, and item 0 stands for the
    // menu itself. Whole menus go from the highest number down (6, 5, 4), so the remaining numbers
    // stay valid. Inside a menu the same position is deleted repeatedly because later items move
    // up: in menu 2 the renamed items 3 and 4 become 1 and 2 after two deletions at 1, and the
    // deletion at 3 then removes the former item 5. Reordering these calls would hit other items.
    const std::vector<Call> expected{
        {"modifymenustringqq", {1, 0}, "&Arquivo"},
        {"modifymenustringqq", {2, 0}, "&Editar"},
        {"modifymenustringqq", {2, 3}, "&Selecionar tudo"},
        {"modifymenustringqq", {2, 4}, "&Copiar"},
        {"deletemenuqq", {6, 0}, ""},
        {"deletemenuqq", {5, 0}, ""},
        {"deletemenuqq", {4, 0}, ""},
        {"appendmenuqq", {1, 4}, platform::cp1252("&Imprimir gráfico (superzoom)...")},
        {"appendmenuqq", {1, 4}, "Imprimir &tela"},
        {"appendmenuqq", {1, 4}, "&Salvar..."},
        {"appendmenuqq", {1, 4}, "&Menu principal"},
        {"deletemenuqq", {1, 1}, ""},
        {"deletemenuqq", {1, 1}, ""},
        {"deletemenuqq", {1, 1}, ""},
        {"deletemenuqq", {2, 1}, ""},
        {"deletemenuqq", {2, 1}, ""},
        {"deletemenuqq", {2, 3}, ""},
        {"appendmenuqq", {2, 4}, "&Pausa"},
        {"modifymenustringqq", {3, 0}, platform::cp1252("&Gráfico")},
        {"appendmenuqq", {3, 4}, platform::cp1252("&Gráfico 2D")},
        {"deletemenuqq", {3, 1}, ""},
        {"deletemenuqq", {3, 1}, ""},
        {"appendmenuqq", {3, 4}, "&Zoom"},
        {"appendmenuqq", {3, 4}, "&Superzoom"},
        {"modifymenuflagsqq", {1, 1, 1}, ""},
        {"modifymenuflagsqq", {1, 0, 1}, ""},
        {"modifymenuflagsqq", {2, 0, 1}, ""},
        {"modifymenuflagsqq", {3, 0, 1}, ""},
    };
    EXPECT_EQ(menu_calls, expected);
}

TEST_F(StartUp, SetsModesStatusBarExitModeAndAWhiteCanvas) {
    test_support::TempDirectory directory;
    InstalledRecordingBackend backend;
    // Both values differ from the ones expected after start-up, so the test proves that start_up
    // resets them and not merely that they began that way.
    graph::window_state.graph_mode = graph::Resized;
    graph::window_state.redraw_request = 1;
    shell::start_up();

    EXPECT_EQ(graph::window_state.graph_mode.load(), graph::FirstDraw);
    EXPECT_EQ(graph::window_state.redraw_request.load(), 0);
    EXPECT_EQ(backend.pixel(10, 10), 0xFFFFFFu);
    const auto exits = backend.calls_of("setexitqq");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].numbers, std::vector<long>{2});
    const auto clicks = backend.calls_of("clickmenuqq");
    // Only the first click is identified here, as the status bar command. layout_frame makes three
    // clicks when called by itself, as StartUpFrame checks.
    ASSERT_EQ(clicks.size(), 4u);
    EXPECT_EQ(clicks[0].numbers, std::vector<long>{static_cast<long>(PredefinedCommand::StatusBar)});
    EXPECT_EQ(backend.count("initializefonts"), 1u);
}

// The size the platform picks by itself, the size that must be in force afterwards, and how many
// setwindowconfig calls that takes: one when the platform's size is kept, two when it is cut.
struct CanvasCase {
    int platform_width;
    int platform_height;
    int final_width;
    int final_height;
    std::size_t configurations;
};

class StartUpCanvas : public test_support::FreshRunTest, public ::testing::WithParamInterface<CanvasCase> {};

// Width alone decides. A platform choice of 801 x 700 becomes 800 x 600, while 800 x 700 keeps its
// height of 700 although that is more than 600.
TEST_P(StartUpCanvas, IsThePlatformsChoiceCutTo800x600WhenWider) {
    const CanvasCase& c = GetParam();
    test_support::TempDirectory directory;
    Options options;
    options.default_width = c.platform_width;
    options.default_height = c.platform_height;
    InstalledRecordingBackend backend(options);
    shell::configure_startup_canvas();

    const auto configurations = backend.calls_of("setwindowconfig");
    ASSERT_EQ(configurations.size(), c.configurations);
    // The first call passes -1 for every number, which leaves each of them to the platform.
    EXPECT_EQ(configurations[0].numbers, (std::vector<long>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(configurations[0].text, "PLOT");
    // The title is a fixed field padded with blanks. The terminator sits directly after the four
    // letters of PLOT, and position 79 is still a blank.
    EXPECT_EQ(graph::window_state.canvas_config.title[4], '\0');
    EXPECT_EQ(graph::window_state.canvas_config.title[79], ' ');
    // The backend's window and the program's own copy of the configuration must agree. If only one
    // of them were updated after the cut, later drawing would work with the wrong size.
    EXPECT_EQ(backend.window_config().width, c.final_width);
    EXPECT_EQ(backend.window_config().height, c.final_height);
    EXPECT_EQ(graph::window_state.canvas_config.width, c.final_width);
    EXPECT_EQ(graph::window_state.canvas_config.height, c.final_height);
    if (c.configurations == 2) {
        // The second call keeps what the platform chose for the other fields.
        EXPECT_EQ(configurations[1].numbers, (std::vector<long>{800, 600, 100, 37, 256, 0x00080010}));
    }
}

// 801 and 800 lie on either side of the limit, so changing the comparison from "greater" to
// "greater or equal" shows up in the number of calls.
INSTANTIATE_TEST_SUITE_P(Widths, StartUpCanvas,
                         ::testing::Values(CanvasCase{1024, 768, 800, 600, 2}, CanvasCase{801, 700, 800, 600, 2},
                                           CanvasCase{800, 700, 800, 700, 1}, CanvasCase{640, 480, 640, 480, 1}),
                         [](const ::testing::TestParamInfo<CanvasCase>& info) {
                             // The label is built from the width alone, so each case needs its own
                             // width: googletest requires distinct names within a suite.
                             return "Width" + std::to_string(info.param.platform_width);
                         });

// The largest frame the platform reports and the restored size expected from it. The initialisers
// of largest give the height before the width, whereas the two fields below give the width first.
struct FrameCase {
    platform::QwInfo largest;
    std::int16_t restored_width;
    std::int16_t restored_height;
};

// Has no fresh-run fixture: what is checked here comes from the backend alone, which is new for
// each case.
class StartUpFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(StartUpFrame, RestoresTo98By89PercentThenMaximises) {
    const FrameCase& c = GetParam();
    Options options;
    options.frame_largest = c.largest;
    InstalledRecordingBackend backend(options);
    shell::layout_frame();

    std::vector<std::string> order;
    for (const RecordedCall& call : backend.calls()) order.push_back(call.op);
    // This is the complete list of calls made by layout_frame, unfiltered, so even an added size
    // query changes the result.
    EXPECT_EQ(order, (std::vector<std::string>{"clickmenuqq", "getwsizeqq", "setwsizeqq", "clickmenuqq", "getwsizeqq",
                                               "getwsizeqq", "setwsizeqq", "clickmenuqq"}));
    const auto placements = backend.calls_of("setwsizeqq");
    ASSERT_EQ(placements.size(), 2u);
    EXPECT_EQ(placements[0].numbers,
              (std::vector<long>{4, c.largest.x, c.largest.y, c.restored_height, c.restored_width}));
    // Only the first number of the second placement is compared. That the frame really ends at
    // full size is seen from its width, which is back at the largest one and no longer at 98
    // percent.
    EXPECT_EQ(placements[1].numbers[0], 2);
    EXPECT_EQ(backend.frame_size().width, c.largest.width);
}

// The widths are exact, 1200 * 0.98 = 1176 and 1000 * 0.98 = 980. The heights are one below the
// exact products: 800 * 0.89 is 712 but 711 is expected, and 600 * 0.89 is 534 but 533 is
// expected. A change in the precision or rounding of the calculation can therefore break these
// cases.
INSTANTIATE_TEST_SUITE_P(Sizes, StartUpFrame,
                         ::testing::Values(FrameCase{{0, 3, 5, 800, 1200}, 1176, 711},
                                           FrameCase{{0, 0, 0, 600, 1000}, 980, 533}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                             return "Largest" + std::to_string(info.param.largest.width) + "x" +
                                    std::to_string(info.param.largest.height);
                         });

using StartUpDirectory = test_support::FreshRunTest;

TEST_F(StartUpDirectory, TextsFileIsInTheStartDirectory) {
    test_support::TempDirectory directory;
    InstalledRecordingBackend backend;
    shell::record_start_directory();

    const std::string here = fs::current_path().string();
    EXPECT_EQ(graph::window_state.start_directory.trimmed(), here);
    EXPECT_EQ(graph::window_state.names_file_path.trimmed(), here + "/NOMES");
    EXPECT_EQ(backend.count("write_standard_output"), 0u);
}

// Another fit's texts, in a texts file outside the start directory.
const std::string OtherFitTexts = "\"Outro ajuste\"\r\n\" \"\r\n\"Legenda\"\r\n\"A=0.9999E+09;  B=0.1234E+05\"\r\n";

// Returns bare file names in whatever order the directory iterator yields them. The order is
// unspecified, so callers compare only with lists of a single name.
std::vector<fs::path> entries_of(const fs::path& directory) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
    return names;
}

TEST_F(StartUpDirectory, ThatCannotBeHadIsReportedAndTheTextsFileIsNotUsed) {
    test_support::TempDirectory directory;
    test_support::write_file("NOMES", OtherFitTexts);
    // Entering a directory and then removing it leaves the process without a current directory
    // that has a path, so asking for it fails. This works on POSIX systems; Windows refuses to
    // remove a directory in use.
    fs::create_directory("gone");
    fs::current_path("gone");
    fs::remove(directory.path() / "gone");
    // Blank texts beforehand make the later checks meaningful: had the NOMES of the parent
    // directory been read, title_1 would hold "Outro ajuste".
    graph::graph_state().graph_texts = graph::GraphTexts{};
    InstalledRecordingBackend backend;
    shell::record_start_directory();

    const auto lines = backend.calls_of("write_standard_output");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, " " + platform::cp1252("Falha ao adquirir diretório atual"));
    EXPECT_EQ(graph::window_state.start_directory.trimmed(), "");
    // An assertion, because the calls below write to and read from this path and must not run with
    // a real one.
    ASSERT_EQ(graph::window_state.names_file_path.trimmed(), "");
    // Nothing is written, and nothing is read from another directory.
    graph::write_default_names_file();
    EXPECT_NE(graph::read_names_file(), platform::StatusOk);
    EXPECT_EQ(graph::graph_state().graph_texts.title_1.trimmed(), "");
    EXPECT_EQ(graph::graph_state().graph_texts.legend_2.trimmed(), "");
    // A single entry means that no default texts file was created elsewhere in the temporary
    // directory, and the next check shows that the existing one was not overwritten.
    EXPECT_EQ(entries_of(directory.path()), std::vector<fs::path>{"NOMES"});
    EXPECT_EQ(test_support::read_file(directory.path() / "NOMES"), OtherFitTexts);
}

class StartUpUnspelledDirectory : public test_support::FreshRunTest,
                                  public ::testing::WithParamInterface<test_support::UnspelledDirectoryName> {};

TEST_P(StartUpUnspelledDirectory, KeepsTheTextsFileInIt) {
    test_support::TempDirectory directory;
    // A decoy in the parent directory. If the start directory's name were lost on the way, the
    // texts would be read from or written to this file instead.
    test_support::write_file("NOMES", OtherFitTexts);
    const fs::path start = directory.path() / GetParam().name;
    fs::create_directory(start);
    fs::current_path(start);
    InstalledRecordingBackend backend;
    shell::record_start_directory();

    EXPECT_EQ(backend.count("write_standard_output"), 0u);
    // Checked before anything is written: the stored text must lead back to the real path,
    // whatever the directory is called.
    ASSERT_EQ(platform::resolve_file_name(graph::window_state.names_file_path.view()), start / "NOMES");
    graph::write_default_names_file();
    ASSERT_EQ(graph::read_names_file(), platform::StatusOk);
    // The default title shows that the texts come from the file just written and not from the
    // decoy, whose title is "Outro ajuste".
    EXPECT_EQ(graph::graph_state().graph_texts.title_1.trimmed(), platform::cp1252("Título"));
    EXPECT_EQ(graph::graph_state().graph_texts.legend_2.trimmed(), "");
    EXPECT_EQ(entries_of(start), std::vector<fs::path>{"NOMES"});
    EXPECT_EQ(test_support::read_file(directory.path() / "NOMES"), OtherFitTexts);
    // The texts dialog's return to the start directory reaches it.
    fs::current_path(directory.path());
    EXPECT_TRUE(platform::changedirqq(graph::window_state.start_directory.view()));
    EXPECT_EQ(fs::current_path(), start);
}

INSTANTIATE_TEST_SUITE_P(Names, StartUpUnspelledDirectory, ::testing::ValuesIn(test_support::UnspelledDirectoryNames),
                         test_support::unspelled_name_label);

// A directory nested inside the temporary one so that its path has exactly
// the given length; made current.
void enter_directory_of_length(std::size_t length) {
    // Needs a current path shorter than the wanted length. From 20 characters to 250 it adds three
    // steps of 61, a slash and 60 letters, which makes 203, and then a slash and 46 letters.
    std::string path = fs::current_path().string();
    while (path.size() < length) {
        // One character is set aside for the slash. The loop condition guarantees that at least
        // one is left, so the unsigned subtraction cannot wrap.
        const std::size_t step = std::min<std::size_t>(60, length - path.size() - 1);
        // With a single character left there is room for the slash but not for a name. The loop
        // ends and the length check below fails.
        if (step == 0) break;
        path += "/" + std::string(step, 'd');
        fs::create_directory(path);
    }
    ASSERT_EQ(path.size(), length);
    fs::current_path(path);
}

TEST_F(StartUpDirectory, Of250CharactersFillsTheTextsFilePathExactly) {
    test_support::TempDirectory directory;
    enter_directory_of_length(250);
    InstalledRecordingBackend backend;
    shell::record_start_directory();

    // 250 characters and the six of "/NOMES" make 256. Comparing the untrimmed view shows that the
    // path fills the field with no blank left over.
    EXPECT_EQ(graph::window_state.names_file_path.view(), fs::current_path().string() + "/NOMES");
}

TEST_F(StartUpDirectory, LongerThan250CharactersLeavesNoTextsFilePath) {
    test_support::TempDirectory directory;
    enter_directory_of_length(251);
    InstalledRecordingBackend backend;
    shell::record_start_directory();

    // At 251 characters the directory itself still fits and is kept. Only the path of the texts
    // file, which would need 257, is left blank and not cut short, since a shortened path would
    // name another file.
    EXPECT_EQ(graph::window_state.start_directory.trimmed(), fs::current_path().string());
    EXPECT_EQ(graph::window_state.names_file_path.trimmed(), "");
    EXPECT_EQ(backend.count("write_standard_output"), 0u);
    // Opening the texts file then fails, and nothing is created anywhere.
    platform::TextFile names;
    // CreateIfMissing is the mode that could leave a stray file behind, so this is the one tried
    // with the blank path.
    EXPECT_NE(names.try_open(graph::window_state.names_file_path.view(), platform::OpenMode::CreateIfMissing), 0);
}

TEST_F(StartUpDirectory, LongerThanTheStartDirectoryLeavesItBlank) {
    test_support::TempDirectory directory;
    enter_directory_of_length(258);
    InstalledRecordingBackend backend;
    shell::record_start_directory();

    // A directory of 258 characters is not stored in shortened form, and the texts file path that
    // depends on it stays blank too.
    EXPECT_EQ(graph::window_state.start_directory.trimmed(), "");
    EXPECT_EQ(graph::window_state.names_file_path.trimmed(), "");
}

}  // namespace
