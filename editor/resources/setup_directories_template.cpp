// "SetupDirectories". The path fields scroll and hold at most 80 characters (the frame
// limits them): Linux paths are longer than the field is wide, and case matters in them.
#include "frame_resources.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "resource_ids.h"

#include <iterator>

namespace resources {
namespace {

// In Win32 an edit field without ES_AUTOHSCROLL takes no more text than fits its width, which
// would cut long paths. The style sets no length limit itself.
constexpr DWORD kPathField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// Three rows, 20 units apart, each label 2 units below the top of its field so that the texts line
// up. A field's id is its label's id plus 4, as 101 and 105. The second and third labels are empty
// here and show nothing until code sets their text.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, kMidLabelId, "MID Directory", 10, 17, 50, 8, SS_LEFT, nullptr},
    {ControlKind::Static, kScdLabelId, "", 10, 37, 50, 8, SS_LEFT, nullptr},
    {ControlKind::Static, kMpsLabelId, "", 10, 57, 50, 8, SS_LEFT, nullptr},
    {ControlKind::Edit, kMidFieldId, "", 68, 15, 186, 12, kPathField, nullptr},
    {ControlKind::Edit, kScdFieldId, "", 68, 35, 186, 12, kPathField, nullptr},
    {ControlKind::Edit, kMpsFieldId, "", 68, 55, 186, 12, kPathField, nullptr},
    {ControlKind::Button, IDOK, "OK", 88, 78, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDCANCEL, "Cancel", 168, 78, 40, 14, BS_PUSHBUTTON | WS_TABSTOP, nullptr},
};

// The width leaves 12 units to the right of the fields, since 68 + 186 = 254 of 266.
constexpr DialogTemplate kSetupDirectories = {"Setup Directories",
                                              0,
                                              0,
                                              266,
                                              100,
                                              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                              8,
                                              "MS Sans Serif",
                                              nullptr,
                                              nullptr,
                                              kControls,
                                              std::size(kControls)};

} // namespace

// The size is that of the template struct alone; the controls are reached through it and counted
// by its last member.
ResourceEntry setupDirectoriesEntry() {
    return {ResourceKind::Dialog, 0, "SetupDirectories", &kSetupDirectories,
            sizeof kSetupDirectories};
}

} // namespace resources
