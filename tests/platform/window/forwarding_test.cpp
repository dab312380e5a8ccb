/*
 * Runs the platform's window calls from a table, once with no backend installed and once with a
 * recording one. The installed backend is shared by the whole process, so a test either clears it
 * first or holds an InstalledRecordingBackend for its own scope. The table gives both runs the
 * same calls: without a backend they must throw std::logic_error, with one they must be recorded
 * by name in table order. Two further tests check that arguments and message texts arrive in the
 * expected form.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window/backend.hpp"
#include "platform/window/process.hpp"
#include "tests/support/recording_backend.hpp"

namespace {

using test_support::RecordedCall;

// Fills the routine argument of appendmenuqq in the table; no test here chooses the item.
void ignore_check(std::int32_t&) {}

struct Operation {
    // Has to equal the op string that the backend records, since the order test compares the two
    // lists.
    std::string name;
    std::function<void()> call;
};

// Each window operation once, as the system calls it.
std::vector<Operation> operations() {
    // An entry must lead to exactly one recorded call: the order test compares the whole list, so
    // a lambda that made a second call would shift the rest.
    return {
        {"setwindowconfig", [] { platform::WindowConfig config; platform::setwindowconfig(config); }},
        {"getwsizeqq", [] { platform::QwInfo info; platform::getwsizeqq(platform::FrameWindow, platform::SizeMax, info); }},
        {"setwsizeqq", [] { platform::setwsizeqq(platform::FrameWindow, {platform::WindowPlace, 1, 2, 3, 4}); }},
        {"setexitqq", [] { platform::setexitqq(2); }},
        {"messageboxqq", [] { platform::messageboxqq("m", "c", 48); }},
        {"write_standard_output", [] { platform::write_standard_output("line"); }},
        {"appendmenuqq", [] { platform::appendmenuqq(1, 4, "x", ignore_check); }},
        {"deletemenuqq", [] { platform::deletemenuqq(1, 1); }},
        {"modifymenuflagsqq", [] { platform::modifymenuflagsqq(1, 0, 1); }},
        {"modifymenustringqq", [] { platform::modifymenustringqq(1, 0, "t"); }},
        {"clickmenuqq", [] { platform::clickmenuqq(platform::winprint); }},
        {"setcolor", [] { platform::setcolor(3); }},
        {"setcolorrgb", [] { platform::setcolorrgb(0x123456); }},
        {"setbkcolorrgb", [] { platform::setbkcolorrgb(0xFFFFFF); }},
        {"remappalettergb", [] { platform::remappalettergb(27, 0x707070); }},
        {"settextcolor", [] { platform::settextcolor(0); }},
        {"clearscreen", [] { platform::clearscreen(0); }},
        {"moveto", [] { platform::moveto(1, 2); }},
        {"lineto", [] { platform::lineto(3, 4); }},
        {"rectangle", [] { platform::rectangle(platform::GborderOnly, 1, 2, 3, 4); }},
        {"ellipse", [] { platform::ellipse(platform::GfillInterior, 1, 2, 3, 4); }},
        {"initializefonts", [] { platform::initializefonts(); }},
        {"setfont", [] { platform::setfont("t'Arial'h18"); }},
        {"setgtextrotation", [] { platform::setgtextrotation(900); }},
        {"outgtext", [] { platform::outgtext("text"); }},
        {"sleepqq", [] { platform::sleepqq(100); }},
    };
}

TEST(Forwarding, EveryOperationNeedsAnInstalledBackend) {
    // Makes the test independent of a backend that earlier code in the process may have installed.
    platform::install_backend(nullptr);
    for (const Operation& operation : operations()) {
        EXPECT_THROW(operation.call(), std::logic_error) << operation.name;
    }
    // The dialog is tested apart from the table because dlginit has to prepare it first, and that
    // step works without a backend.
    platform::Dialog dialog;
    const platform::DialogTemplate resource{101, "caption", 10, 10, "MS Sans Serif", 8, {}};
    platform::dlginit(resource, dialog);
    EXPECT_THROW(platform::dlgmodal(dialog), std::logic_error);
    // The throw must not leave the dialog marked as running.
    EXPECT_FALSE(dialog.running);
}

TEST(Forwarding, EveryOperationReachesTheInstalledBackendInOrder) {
    test_support::InstalledRecordingBackend backend;
    std::vector<std::string> expected;
    for (const Operation& operation : operations()) {
        operation.call();
        expected.push_back(operation.name);
    }
    std::vector<std::string> recorded;
    for (const RecordedCall& call : backend.calls()) recorded.push_back(call.op);
    EXPECT_EQ(recorded, expected);
}

TEST(Forwarding, ArgumentsArriveUnchanged) {
    test_support::InstalledRecordingBackend backend;
    platform::setwsizeqq(platform::FrameWindow, {platform::WindowPlace, 10, 20, 533, 1176});
    // pixel16 keeps the low 16 bits as a signed value: -70 stays -70, and 65536 + 7 becomes 7.
    platform::rectangle(platform::GfillInterior, platform::pixel16(-70), 5, platform::pixel16(65536 + 7), 9);
    platform::appendmenuqq(1, platform::MenuEnabled, "&Salvar...", platform::winsave);
    const auto calls = backend.calls();
    // An ASSERT, because the indexing below would read past the end of a shorter list.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].numbers, (std::vector<long>{platform::WindowPlace, 10, 20, 533, 1176}));
    EXPECT_EQ(calls[1].numbers, (std::vector<long>{platform::GfillInterior, -70, 5, 7, 9}));
    EXPECT_EQ(calls[2].numbers, (std::vector<long>{1, platform::MenuEnabled}));
    EXPECT_EQ(calls[2].text, "&Salvar...");
    // Menu 1 is index 0 here. The routine winsave is recorded as the predefined Save command.
    EXPECT_EQ(backend.menus()[0].items.back().action.command, platform::PredefinedCommand::Save);
}

TEST(Forwarding, MessageBoxTextsEndAtACharacterCodeZero) {
    test_support::InstalledRecordingBackend backend;
    using namespace std::string_literals;
    // The s suffix keeps the characters behind the \0 in the string. A plain literal would already
    // be cut at the zero on conversion, and the call would have nothing left to cut.
    platform::messageboxqq("Aconteceu um erro!\0rest"s, "Aten\xE7\xE3o\0"s, platform::MessageBoxExclamationOk);
    const auto boxes = backend.calls_of("messageboxqq");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Aconteceu um erro!");
    EXPECT_EQ(boxes[0].detail, "Aten\xE7\xE3o");
    EXPECT_EQ(boxes[0].numbers, std::vector<long>{48});
}

}  // namespace
