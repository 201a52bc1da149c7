// "AboutBox": the picture above, the program's lines and the library's below it. The only
// button starts disabled and waits for the fanfare; there is no system menu, so no Close.
#include "about_template.h"

#include "midi/about/about_box.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <iterator>

namespace resources {

namespace {

constexpr DWORD kLine = SS_CENTER;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, midi::kAboutTitleId, "Zandor!", 0, 200, 356, 12, kLine, nullptr},
    {ControlKind::Static, midi::kAboutVersionId, "Version 1.0", 0, 212, 356, 8, kLine, nullptr},
    {ControlKind::Static, midi::kAboutDescriptionId, "GS Editor/Librarian for Linux", 0, 221, 356,
     8, kLine, nullptr},
    {ControlKind::Static, midi::kAboutNoticeId, "Copyright (C) the Zandor! developers", 0, 230, 356,
     8, kLine, nullptr},
    {ControlKind::Button, midi::kAboutButtonId, "Wait...", 146, 242, 64, 14,
     BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, nullptr},
    {ControlKind::Static, midi::kAboutLibraryLineId, "", 0, 259, 356, 8, kLine, nullptr},
};

constexpr DialogTemplate kAboutBox = {"About",   0,
                                      0,         356,
                                      269,       WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                                      8,         "MS Sans Serif",
                                      nullptr,   nullptr,
                                      kControls, std::size(kControls)};

} // namespace

ResourceEntry aboutBoxEntry() {
    return {ResourceKind::Dialog, 0, "AboutBox", &kAboutBox, sizeof kAboutBox};
}

} // namespace resources
