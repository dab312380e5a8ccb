#pragma once

// The frames of the layer's dialog windows: a caption and never a minimise
// or maximise button, so that a modal dialog stays with the frame it belongs
// to. Qt hands these hints to the window manager (under X11 as the Motif
// functions and decorations of the window).

#include <Qt>

namespace platform::qt {

// The template dialogs: a caption and no system menu, as their templates
// ask; Escape still ends them with Cancel.
inline constexpr Qt::WindowFlags TemplateDialogFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Message boxes and the standard save and print dialogs: a caption, the
// system menu and a close button.
inline constexpr Qt::WindowFlags StandardDialogFrame =
    TemplateDialogFrame | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

}  // namespace platform::qt
