/*
 * Opens a template dialog, a message box and the save and print dialogs in turn, and checks the
 * window flags each one carries while it is modal. A case pairs the call that opens its dialog
 * with the expected presence of a close button; the loop passes that call to read_from_modal with
 * a reader of the flags, then tests the value it gets back.
 */
#include <functional>
#include <string>

#include "platform/window/dialogs.hpp"
#include "platform/window/frame.hpp"
#include "qt_layer_fixture.hpp"

namespace platform::qt::testing {
namespace {

using QtDialogFrameTest = QtLayerTest;

struct FrameCase {
    std::string what;
    std::function<void(WindowLayer&)> open;
    bool closable;
};

TEST_F(QtDialogFrameTest, DialogsHaveACaptionAndNeitherMinimiseNorMaximise) {
    static const DialogTemplate resource{101, "Legenda", 100, 40, "MS Sans Serif", 8,
                                         {{ControlKind::PushButton, IdOk, "&OK", 10, 20, 40, 14}}};
    const FrameCase cases[] = {
        {"template dialog",
         [](WindowLayer&) {
             Dialog dialog;
             dlginit(resource, dialog);
             dlgmodal(dialog);
         },
         false},
        {"message box", [](WindowLayer&) { messageboxqq("Texto", "Atenção", MessageBoxExclamationOk); }, true},
        {"save dialog", [](WindowLayer& layer) { layer.perform(PredefinedCommand::Save); }, true},
        {"print dialog", [](WindowLayer& layer) { layer.perform(PredefinedCommand::Print); }, true},
    };
    for (const FrameCase& dialog : cases) {
        const Qt::WindowFlags flags =
            read_from_modal([&] { dialog.open(layer_); }, [](QWidget& shown) { return shown.windowFlags(); });
        // The window type is a group of bits, so it is masked out and compared whole rather than
        // tested bit by bit.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << dialog.what;
        EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint)) << dialog.what;
        // Either hint alone makes the masked value non-zero and fails the check.
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << dialog.what;
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), dialog.closable) << dialog.what;
        EXPECT_EQ(flags.testFlag(Qt::WindowSystemMenuHint), dialog.closable) << dialog.what;
    }
}

}  // namespace
}  // namespace platform::qt::testing
