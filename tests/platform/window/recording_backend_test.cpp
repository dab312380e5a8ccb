/*
 * Checks the recording backend itself, which other tests rely on to behave like the platform. The
 * tests make ordinary platform calls and then ask the installed backend what it recorded and what
 * its image, colours, fonts, menus and frame look like. A backend lives for one test, so recorded
 * calls, drawings and scripted answers start afresh. Several expected values are defaults of its
 * Options, such as the 800 x 600 image.
 */
#include "tests/support/recording_backend.hpp"
#include "tests/support/start_up_menu_calls.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "platform/window/colours.hpp"

namespace {

using test_support::InstalledRecordingBackend;
using test_support::MenuModel;

// Written by the menu routine below, which has no other way to hand its argument to a test. It
// keeps its value from test to test and starts at -1, so that a routine that never ran can be told
// from one that received 1.
std::int32_t last_checked = -1;
void remember_check(std::int32_t& checked) { last_checked = checked; }

// A config that leaves the sizes, the colours and the font to the platform by asking for -1. Only
// the title is given.
platform::WindowConfig chosen_by_platform() {
    platform::WindowConfig config;
    config.width = config.height = config.text_columns = config.text_rows = config.colours = -1;
    config.font_size = -1;
    // Five bytes: the four letters and the closing zero.
    std::memcpy(config.title.data(), "PLOT", 5);
    return config;
}

TEST(RecordingWindowConfig, MinusOneTakesTheDefaultsAndIsWrittenBack) {
    InstalledRecordingBackend backend;
    platform::WindowConfig config = chosen_by_platform();
    // False means that the config was not applied as given; the values used are written back into
    // it. Passing the filled-in config again, as below, answers true.
    EXPECT_FALSE(platform::setwindowconfig(config));
    EXPECT_EQ(config.width, 800);
    EXPECT_EQ(config.height, 600);
    // 100 columns of the default 8-pixel cell span the 800 pixels.
    EXPECT_EQ(config.text_columns, 100);
    EXPECT_EQ(config.colours, 256);
    // The record keeps the request as it arrived, not the values written back afterwards.
    EXPECT_EQ(backend.calls_of("setwindowconfig")[0].numbers, (std::vector<long>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(backend.calls_of("setwindowconfig")[0].text, "PLOT");

    // Everything given: applied unchanged.
    config.width = 1001;
    config.height = 750;
    EXPECT_TRUE(platform::setwindowconfig(config));
    EXPECT_EQ(backend.image_width(), 1001);
    EXPECT_EQ(backend.image_height(), 750);
}

TEST(RecordingWindowConfig, AConfigurableChoiceAndANewClearedImageOnResize) {
    InstalledRecordingBackend::Options options;
    options.default_width = 1024;
    options.default_height = 768;
    InstalledRecordingBackend backend(options);
    platform::setbkcolorrgb(0xFFFFFF);
    // Paints the image in the background set just before; the pixel checks below need it white.
    platform::clearscreen(0);
    platform::setcolorrgb(0x000000);
    platform::moveto(0, 0);
    platform::lineto(10, 0);

    platform::WindowConfig config = chosen_by_platform();
    // The -1 sizes resolve to 1024 x 768, which the image already has, so no new surface is made
    // and both the line and the position survive.
    platform::setwindowconfig(config);
    EXPECT_EQ(config.width, 1024);
    EXPECT_EQ(config.height, 768);
    EXPECT_EQ(backend.pixel(5, 0), 0x000000u);  // same size: the drawing stays
    EXPECT_EQ(backend.pixel(5, 1), 0xFFFFFFu);
    EXPECT_EQ(backend.position().x, 10);

    platform::moveto(30, 40);
    config.width = 800;
    config.height = 600;
    platform::setwindowconfig(config);
    EXPECT_EQ(backend.image_width(), 800);
    // The new surface is filled with the current background, so no trace of the earlier line is
    // left in its 480000 pixels.
    EXPECT_EQ(backend.count_pixels(0xFFFFFF), 800u * 600u);
    // moveto answers the position it leaves, which here is where the new surface started.
    const platform::XYCoord start = platform::moveto(1, 1);
    EXPECT_EQ(start.x, 0) << "a new surface starts at the origin";
    EXPECT_EQ(start.y, 0);
}

// The drawing reaches the image with the platform's rules: palette colours,
// RGB colours, both line ends, filled and outline shapes with their edges.
TEST(RecordingPixels, DrawingCallsPaintTheImage) {
    InstalledRecordingBackend backend;
    platform::setbkcolorrgb(0xFFFFFF);
    platform::clearscreen(0);
    platform::setcolor(12);  // #FF0000
    platform::moveto(10, 10);
    platform::lineto(20, 10);
    platform::setcolorrgb(0x0000FF);
    platform::rectangle(platform::GborderOnly, 30, 30, 34, 33);
    platform::setcolorrgb(0x000000);
    platform::ellipse(platform::GfillInterior, 48, 48, 52, 52);

    EXPECT_EQ(backend.pixel(10, 10), 0xFF0000u);
    EXPECT_EQ(backend.pixel(20, 10), 0xFF0000u);
    EXPECT_EQ(backend.pixel(21, 10), 0xFFFFFFu);
    // Columns 10 to 20 with both ends make 11 pixels.
    EXPECT_EQ(backend.count_pixels(0xFF0000), 11u);
    EXPECT_EQ(backend.pixel(34, 33), 0x0000FFu);
    EXPECT_EQ(backend.pixel(32, 31), 0xFFFFFFu);
    // The outline of a 5 x 4 box: 20 pixels less the 3 x 2 inside.
    EXPECT_EQ(backend.count_pixels(0x0000FF), 14u);
    // Rows of 3, 5, 5, 5 and 3 pixels.
    EXPECT_EQ(backend.count_pixels(0x000000), 21u);  // the 5 x 5 disc
    EXPECT_EQ(backend.pixel(50, 50), 0x000000u);
    EXPECT_EQ(backend.pixel(48, 48), 0xFFFFFFu);

    const auto lines = backend.calls_of("lineto");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].numbers, (std::vector<long>{20, 10}));
    // The record holds the colour in force at the call; the later colour changes do not touch it.
    EXPECT_EQ(lines[0].colour, 0xFF0000u);
    EXPECT_EQ(backend.position().x, 20);
}

TEST(RecordingPixels, CoordinatesBeyondTheSurfaceAreClipped) {
    InstalledRecordingBackend backend;
    platform::setbkcolorrgb(0xFFFFFF);
    platform::clearscreen(0);
    platform::setcolorrgb(0x00FF00);
    platform::moveto(-100, 5);
    // The line runs from -100 to 900 and covers the full width, so exactly 800 pixels are painted.
    platform::lineto(platform::pixel16(900), 5);
    EXPECT_EQ(backend.count_pixels(0x00FF00), 800u);
}

TEST(RecordingColours, PaletteRemapsAndPreviousValues) {
    InstalledRecordingBackend backend;
    // The answer is the colour that the entry had before: first its default, then the value set by
    // the previous call.
    EXPECT_EQ(platform::remappalettergb(27, 0x707070), 0x404040u);
    EXPECT_EQ(platform::remappalettergb(27, 0x111111), 0x707070u);
    EXPECT_EQ(backend.palette_entry(27), 0x111111u);
    EXPECT_EQ(backend.palette_entry(15), 0xFFFFFFu);
    // Answers the previous palette index. The new colour is looked up in the remapped palette, as
    // the next check shows.
    EXPECT_EQ(platform::setcolor(27), 15);
    EXPECT_EQ(backend.colour(), 0x111111u);
    // 300 lies beyond the 256 entries. The call is refused and the colour stays, which the answer
    // of the next call confirms.
    EXPECT_EQ(platform::setcolor(300), -1);
    EXPECT_EQ(platform::setcolorrgb(0x123456), 0x111111u);
    EXPECT_EQ(platform::setbkcolorrgb(0xFFFFFF), 0x000000u);
    EXPECT_EQ(platform::settextcolor(0), 15);
    EXPECT_EQ(backend.text_colour(), 0);
}

TEST(RecordingFonts, InstalledFacesAnswerTheirPlaceOthersMinusOne) {
    InstalledRecordingBackend backend;
    EXPECT_EQ(platform::initializefonts(), 3);
    EXPECT_EQ(platform::setfont("t'Tahoma'h40"), -1);
    EXPECT_EQ(platform::setfont("t'CAC FUTURA CASUAL'h40"), -1);
    // A refused font is not selected, so there is still none.
    EXPECT_EQ(backend.current_font(), "");
    // Face names match whatever their case, and the answer is the face's place among the installed
    // ones.
    EXPECT_EQ(platform::setfont("t'times new roman'h46"), 2);
    EXPECT_EQ(platform::setfont("t'Arial'h18w10i"), 1);
    // A request without a face name is refused, and the Arial chosen before stays current.
    EXPECT_EQ(platform::setfont("h18"), -1);
    EXPECT_EQ(backend.current_font(), "t'Arial'h18w10i");

    platform::moveto(7, 8);
    platform::setgtextrotation(900);
    platform::outgtext("Y label  ");
    const auto texts = backend.calls_of("outgtext");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Y label  ");
    // The position at which the text starts, then the rotation.
    EXPECT_EQ(texts[0].numbers, (std::vector<long>{7, 8, 900}));
    EXPECT_EQ(texts[0].detail, "t'Arial'h18w10i");
}

// Texts are measured in the character cell of the window config's font size,
// whatever the font: OUTGTEXT ends one cell per character further on.
TEST(RecordingFonts, TextMovesThePositionOneCellPerCharacter) {
    InstalledRecordingBackend backend;
    platform::moveto(7, 8);
    platform::setgtextrotation(900);
    platform::outgtext("Y label  ");
    EXPECT_EQ(backend.position().x, 7);
    // A rotation of 900 is 90 degrees in tenths, so the text runs upwards and y shrinks. The nine
    // characters, trailing blanks included, take 9 x 8 = 72 pixels, from 8 to -64.
    EXPECT_EQ(backend.position().y, 8 - 9 * 8);

    platform::WindowConfig config = chosen_by_platform();
    // The upper 16 bits hold the cell width, here 10.
    config.font_size = (10 << 16) | 20;
    platform::setwindowconfig(config);
    platform::setgtextrotation(0);
    platform::moveto(7, 8);
    platform::outgtext("abc");
    platform::outgtext("de");
    // Index 2, as the rotated text above was the first call. "abc" began at 7 and moved the
    // position by 3 x 10, so "de" starts at 37.
    EXPECT_EQ(backend.calls_of("outgtext")[2].numbers, (std::vector<long>{37, 8, 0})) << "text after text";
    EXPECT_EQ(backend.position().x, 7 + 5 * 10);
}

// GETGTEXTEXTENT is OUTGTEXT's advance: one cell per byte, whatever the font
// and rotation, up to the largest 16-bit width; it draws and moves nothing.
TEST(RecordingFonts, TextExtentIsTheAdvanceOfTheText) {
    InstalledRecordingBackend backend;
    platform::initializefonts();
    platform::setfont("t'Arial'h18");
    // Neither level nor upright, so an extent that depended on the rotation would differ from the
    // plain sum of cells.
    platform::setgtextrotation(450);
    platform::moveto(7, 8);
    EXPECT_EQ(platform::getgtextextent("-1.5E+02"), 8 * 8);
    EXPECT_EQ(platform::getgtextextent(""), 0);
    // 5000 x 8 = 40000 is more than a signed 16-bit number holds, so the answer stops at 32767.
    EXPECT_EQ(platform::getgtextextent(std::string(5000, 'x')), 32767);
    EXPECT_EQ(backend.position().x, 7);
    EXPECT_EQ(backend.count("outgtext"), 0u);

    platform::setgtextrotation(0);
    platform::outgtext("-1.5E+02");
    EXPECT_EQ(backend.position().x, 7 + platform::getgtextextent("-1.5E+02"));
}

// The line (0 the top one) that each recorded line of standard output went on.
std::vector<long> output_lines(const InstalledRecordingBackend& backend) {
    std::vector<long> lines;
    // The first number of a record is the line; at() throws if a record has none.
    for (const auto& call : backend.calls_of("write_standard_output")) lines.push_back(call.numbers.at(0));
    return lines;
}

// Standard output goes one line below the other, on the last line once the
// image is full, and at the top again after a clear.
TEST(RecordingStandardOutput, LinesAreRecordedWithTheLineTheyGoOn) {
    InstalledRecordingBackend::Options options;
    options.default_height = 40;  // two lines of the 16-pixel cell
    InstalledRecordingBackend backend(options);
    for (const char* line : {"a", "b", "c"}) platform::write_standard_output(line);
    platform::clearscreen(0);
    platform::write_standard_output("d");
    EXPECT_EQ(output_lines(backend), (std::vector<long>{0, 1, 1, 0}));
}

// A surface lower than one line keeps only the latest line, on its top band.
TEST(RecordingStandardOutput, ASurfaceLowerThanOneLineTakesLineAfterLine) {
    InstalledRecordingBackend::Options options;
    options.default_width = 200;
    options.default_height = 8;
    InstalledRecordingBackend backend(options);
    platform::setcolorrgb(0xFF0000);
    // Paints the whole surface red first, so that black pixels can only come from the bands of the
    // output lines.
    platform::rectangle(platform::GfillInterior, 0, 0, 199, 7);
    for (const char* line : {"a", "b", "c"}) platform::write_standard_output(line);
    EXPECT_EQ(output_lines(backend), (std::vector<long>{0, 0, 0}));
    // All 1600 pixels are background: a band is cut to the 8 rows there are, and the recorded text
    // itself leaves no pixels.
    EXPECT_EQ(backend.count_pixels(0x000000), 200u * 8u) << "each line's band in the background";
}

TEST(RecordingFonts, TheInstalledFacesAreConfigurable) {
    InstalledRecordingBackend::Options options;
    options.installed_faces = {};
    InstalledRecordingBackend backend(options);
    EXPECT_EQ(platform::setfont("t'Arial'h18"), -1);
}

// Flattens the menus into one list, with items indented by two blanks under their menu, so that a
// whole menu bar is compared at once.
std::vector<std::string> menu_texts(const std::vector<MenuModel>& menus) {
    std::vector<std::string> texts;
    for (const MenuModel& menu : menus) {
        texts.push_back(menu.text);
        for (const auto& item : menu.items) texts.push_back("  " + item.text);
    }
    return texts;
}

// The rebuild that the program makes at start-up, by positions, leaves its
// three menus.
TEST(RecordingMenus, TheStartUpRebuildLeavesThreeMenus) {
    InstalledRecordingBackend backend;
    test_support::make_start_up_menu_calls(remember_check);

    const auto menus = backend.menus();
    // The literals are split after \xE1 because the f that follows is a hexadecimal digit and
    // would otherwise be read as part of the escape.
    EXPECT_EQ(menu_texts(menus),
              (std::vector<std::string>{"&Arquivo", "  &Imprimir gr\xE1" "fico (superzoom)...", "  Imprimir &tela", "  &Salvar...",
                                        "  &Menu principal", "&Editar", "  &Selecionar tudo", "  &Copiar",
                                        "  &Pausa", "&Gr\xE1" "fico", "  &Gr\xE1" "fico 2D", "  &Zoom",
                                        "  &Superzoom"}));
    EXPECT_EQ(menus[0].flags, platform::MenuGrayed);
    EXPECT_EQ(menus[0].items[0].flags, platform::MenuGrayed);
    EXPECT_EQ(menus[0].items[1].flags, platform::MenuEnabled);
    EXPECT_EQ(menus[1].items[0].action.command, platform::PredefinedCommand::SelectAll);
    EXPECT_EQ(menus[1].items[1].action.command, platform::PredefinedCommand::Copy);
}

TEST(RecordingMenus, PositionsThatDoNotExistChangeNothing) {
    InstalledRecordingBackend backend;
    // Taken before the calls, so that the comparison at the end covers texts and order in all
    // menus.
    const auto before = menu_texts(backend.menus());
    EXPECT_FALSE(platform::deletemenuqq(7, 0));
    EXPECT_FALSE(platform::deletemenuqq(4, 2));
    EXPECT_FALSE(platform::modifymenustringqq(3, 3, "x"));
    // Menus are counted from 1, so 0 is no menu.
    EXPECT_FALSE(platform::modifymenuflagsqq(0, 0, 1));
    EXPECT_FALSE(platform::appendmenuqq(9, 4, "x", remember_check));
    EXPECT_EQ(menu_texts(backend.menus()), before);
    // Refused calls are recorded as well.
    EXPECT_EQ(backend.count("deletemenuqq"), 2u);
}

TEST(RecordingMenus, ChoosingAnItemRunsItsRoutineOrCommand) {
    InstalledRecordingBackend backend;
    platform::appendmenuqq(3, platform::MenuChecked, "&Zoom", remember_check);
    // Position 3 is the item just appended, as menu 3 starts with two. Its routine receives the
    // item's check state, here 1.
    backend.choose_menu_item(3, 3);
    EXPECT_EQ(last_checked, 1);

    backend.choose_menu_item(4, 1);
    EXPECT_TRUE(backend.paused());
    EXPECT_EQ(backend.menus()[3].items[0].text, "&Resume\tCtrl+Q");
    // The winstate command works the same switch as the menu item: it ends the pause and gives the
    // item its first text back. Menu 4 by position is index 3 in menus().
    platform::clickmenuqq(platform::winstate);
    EXPECT_FALSE(backend.paused());
    EXPECT_EQ(backend.menus()[3].items[0].text, "&Pause\tCtrl+S");
}

TEST(RecordingFrame, LargestAndCurrentSizes) {
    InstalledRecordingBackend backend;
    platform::QwInfo info;
    // The answer 0 means success; the sizes come back in info.
    ASSERT_EQ(platform::getwsizeqq(platform::FrameWindow, platform::SizeMax, info), 0);
    EXPECT_EQ(info.width, 1280);
    EXPECT_EQ(info.height, 1024);
    // The height comes before the width: 911 high, 1254 wide.
    platform::setwsizeqq(platform::FrameWindow, {platform::WindowPlace, 0, 0, 911, 1254});
    platform::getwsizeqq(platform::FrameWindow, platform::SizeCurrent, info);
    EXPECT_EQ(info.width, 1254);
    // Maximising takes the largest size and ignores the four zeros.
    platform::setwsizeqq(platform::FrameWindow, {platform::WindowMaximise, 0, 0, 0, 0});
    EXPECT_EQ(backend.frame_size().width, 1280);
    EXPECT_EQ(backend.frame_size().height, 1024);
}

TEST(RecordingScripts, MessageBoxesAnswerTheScriptThenOk) {
    InstalledRecordingBackend backend;
    // The scripted answer serves one box; the next one falls back to 1, the OK button.
    backend.answer_message_box(2);
    EXPECT_EQ(platform::messageboxqq("a", "b", 48), 2);
    EXPECT_EQ(platform::messageboxqq("c", "d", 48), 1);
    EXPECT_EQ(backend.count("messageboxqq"), 2u);
}

TEST(RecordingScripts, AnUnscriptedDialogFailsTheTestAndCancels) {
    InstalledRecordingBackend backend;
    static const platform::DialogTemplate resource{101, "Legenda", 10, 10, "MS Sans Serif", 8, {}};
    platform::Dialog dialog;
    platform::dlginit(resource, dialog);
    int answer = 0;
    // The macro catches the failure that the backend reports and passes only if it occurs with
    // this text. The assignment sits inside it so that the dialog's answer can be checked
    // afterwards.
    EXPECT_NONFATAL_FAILURE(answer = platform::dlgmodal(dialog), "no answer scripted");
    EXPECT_EQ(answer, platform::IdCancel);

    // The last field names the dialog that the answer is meant for. The dialog shown is 101, so
    // the mismatch is reported.
    backend.answer_dialog({platform::IdOk, {}, {}, 102});
    EXPECT_NONFATAL_FAILURE(platform::dlgmodal(dialog), "where dialog 102 was expected");

    // Serves dialogs for which no script is left; the mismatched answer above was used up by its
    // call, so this one answers 7 without a failure.
    backend.set_default_dialog_answer(test_support::DialogAnswer{7});
    EXPECT_EQ(platform::dlgmodal(dialog), 7);
}

}  // namespace
