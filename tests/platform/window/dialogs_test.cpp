/*
 * Exercises a dialog record through its life: dlginit fills it from a template, the set and get
 * calls work on its control states, dlgmodal shows them and stores what the user left, and
 * dlguninit empties it. No real window appears; a recording backend plays the user with an answer
 * queued before dlgmodal and keeps what it was shown. Calls report an unknown control or an empty
 * record through their result.
 */
#include "platform/window/dialogs.hpp"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/recording_backend.hpp"

namespace {

using platform::ControlKind;
using platform::DialogProperty;

// A small dialog in the manner of the system's own: two check boxes, two
// edit boxes, a label, OK and Cancel.
const platform::DialogTemplate& sample_dialog() {
    // Static, so that one template serves all tests and outlives every record made from it.
    static const platform::DialogTemplate resource{
        106,
        "Korvane - Graph 2D (Extrapola\xE7\xE3o)",
        267,
        118,
        "MS Sans Serif",
        8,
        {
            {ControlKind::CheckBox, 1006, "Incluir Barra de &Erro", 41, 20, 83, 10},
            {ControlKind::CheckBox, 1012, "&Linhas", 41, 34, 96, 10},
            {ControlKind::EditBox, 1000, "", 48, 18, 80, 12},
            {ControlKind::EditBox, 1001, "start", 48, 37, 80, 12},
            {ControlKind::Label, platform::NoControlId, "Inicial", 12, 31, 19, 8},
            {ControlKind::PushButton, platform::IdOk, "&OK", 194, 92, 50, 14},
            {ControlKind::PushButton, platform::IdCancel, "&Cancelar", 25, 92, 50, 14},
        }};
    return resource;
}

class DialogRecord : public test_support::RecordingBackendTest {
protected:
    // A fatal failure here keeps the test body from running on a record that was never filled.
    void SetUp() override { ASSERT_TRUE(platform::dlginit(sample_dialog(), dialog)); }

    platform::Dialog dialog;
};

TEST_F(DialogRecord, InitFillsOneStatePerControlFromTheTemplate) {
    ASSERT_EQ(dialog.states.size(), sample_dialog().controls.size());
    EXPECT_EQ(dialog.state_of(1001)->text, "start");
    EXPECT_EQ(dialog.state_of(1006)->text, "Incluir Barra de &Erro");
    EXPECT_FALSE(dialog.state_of(1006)->checked);
    EXPECT_TRUE(dialog.state_of(1000)->enabled);
    // The label has a state, counted in the size above, but NoControlId is no key to look it up
    // by.
    EXPECT_EQ(dialog.state_of(platform::NoControlId), nullptr);
    EXPECT_EQ(dialog.state_of(4711), nullptr);
}

TEST_F(DialogRecord, SetAndGetCheckStatesAndEnabledStates) {
    EXPECT_TRUE(platform::dlgsetlog(dialog, 1012, true));
    // Without a property the call sets the check state; Enable works on an edit box too.
    EXPECT_TRUE(platform::dlgsetlog(dialog, 1000, false, DialogProperty::Enable));
    bool value = false;
    EXPECT_TRUE(platform::dlggetlog(dialog, 1012, value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(platform::dlggetlog(dialog, 1006, value));
    EXPECT_FALSE(value);
    EXPECT_FALSE(dialog.state_of(1000)->enabled);

    // An edit box has no check state; an unknown id nothing at all.
    EXPECT_FALSE(platform::dlgsetlog(dialog, 1000, true));
    EXPECT_FALSE(platform::dlggetlog(dialog, 1000, value));
    EXPECT_FALSE(platform::dlgsetlog(dialog, 4711, true, DialogProperty::Enable));
    EXPECT_FALSE(platform::dlgsetchar(dialog, 4711, "x"));
}

TEST_F(DialogRecord, GetCharPadsWithBlanksAndTruncatesToTheTarget) {
    ASSERT_TRUE(platform::dlgsetchar(dialog, 1000, " X i =   1.5"));
    std::array<char, 16> wide{};
    ASSERT_TRUE(platform::dlggetchar(dialog, 1000, wide));
    // The text has 12 characters, so four blanks fill the 16. The target is no C string: no null
    // ends it, and in the narrow one the text takes up all four places.
    EXPECT_EQ(std::string(wide.data(), wide.size()), " X i =   1.5    ");
    std::array<char, 4> narrow{};
    ASSERT_TRUE(platform::dlggetchar(dialog, 1000, narrow));
    EXPECT_EQ(std::string(narrow.data(), narrow.size()), " X i");
    std::array<char, 3> untouched{'a', 'b', 'c'};
    // On failure the target keeps its old content, so callers must look at the result before using
    // it.
    EXPECT_FALSE(platform::dlggetchar(dialog, 4711, untouched));
    EXPECT_EQ(std::string(untouched.data(), 3), "abc");
}

TEST_F(DialogRecord, ModalShowsTheStatesAndTakesBackWhatTheUserLeft) {
    platform::dlgsetchar(dialog, 1001, " 2.5");
    platform::dlgsetlog(dialog, 1000, false, DialogProperty::Enable);
    // Has to be queued before dlgmodal, which takes its result from it: OK pressed, "1,5" typed
    // into 1001 and 1006 checked.
    backend.answer_dialog({platform::IdOk, {{1001, "1,5"}}, {{1006, true}}, 106});

    EXPECT_EQ(platform::dlgmodal(dialog), platform::IdOk);
    EXPECT_FALSE(dialog.running);

    const auto shown = backend.shown_dialogs();
    ASSERT_EQ(shown.size(), 1u);
    // The backend saw the states as the program had set them, before the answer was stored: " 2.5"
    // here, "1,5" in the record below.
    EXPECT_EQ(shown[0].state(1001).text, " 2.5");
    EXPECT_FALSE(shown[0].state(1000).enabled);
    EXPECT_FALSE(shown[0].state(1006).checked);

    std::array<char, 8> text{};
    platform::dlggetchar(dialog, 1001, text);
    EXPECT_EQ(std::string(text.data(), text.size()), "1,5     ");
    bool checked = false;
    platform::dlggetlog(dialog, 1006, checked);
    EXPECT_TRUE(checked);
    EXPECT_EQ(backend.calls_of("dlgmodal").front().numbers, (std::vector<long>{106, platform::IdOk}));
}

TEST_F(DialogRecord, ExitAndUninit) {
    backend.answer_dialog({platform::IdCancel});
    EXPECT_EQ(platform::dlgmodal(dialog), platform::IdCancel);
    platform::dlgexit(dialog);
    // Starts as true so that the false below proves the call wrote it.
    bool value = true;
    EXPECT_TRUE(platform::dlggetlog(dialog, 1006, value));  // the record stays readable after DLGEXIT
    EXPECT_FALSE(value);

    platform::dlguninit(dialog);
    EXPECT_EQ(dialog.dialog_template, nullptr);
    EXPECT_TRUE(dialog.states.empty());
    EXPECT_FALSE(platform::dlgsetchar(dialog, 1000, "x"));
    EXPECT_EQ(platform::dlgmodal(dialog), -1);
    // Still the one call from before: on an emptied record dlgmodal answers -1 without reaching
    // the backend.
    EXPECT_EQ(backend.count("dlgmodal"), 1u);
}

TEST_F(DialogRecord, InitAgainStartsFromTheTemplate) {
    platform::dlgsetchar(dialog, 1001, "typed");
    platform::dlgsetlog(dialog, 1006, true);
    // A second dlginit needs no dlguninit between; it discards the typed text and the check mark.
    ASSERT_TRUE(platform::dlginit(sample_dialog(), dialog));
    EXPECT_EQ(dialog.state_of(1001)->text, "start");
    EXPECT_FALSE(dialog.state_of(1006)->checked);
}

}  // namespace
