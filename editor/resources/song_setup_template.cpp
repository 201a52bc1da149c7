/*
 * Describes a small modal dialog with one check box, OK and Cancel, as constant data, and wraps it
 * in a resource row. The row points to the template and the template to the control array, all
 * with static storage, so nothing is copied or freed.
 */
#include "song_setup_template.h"

#include "files/song_setup_dialog.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <iterator>

namespace resources {
namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The check box id comes from the files header, so template and dialog code cannot drift apart.
// BS_AUTOCHECKBOX makes the box toggle itself when clicked.
constexpr DialogControl kControls[] = {
    {ControlKind::Button, files::kSongSetUpReplaceId, "Replace the song's own GS set-up", 16, 12,
     160, 10, BS_AUTOCHECKBOX | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDOK, "OK", 40, 34, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDCANCEL, "Cancel", 112, 34, 40, 14, BS_PUSHBUTTON | WS_TABSTOP, nullptr},
};

// The width of 192 leaves 16 units on either side of the check box: 16 + 160 + 16.
constexpr DialogTemplate kSongSetUp = {"Put Set-up into Song",
                                       0,
                                       0,
                                       192,
                                       56,
                                       kDialogStyle,
                                       8,
                                       "MS Sans Serif",
                                       nullptr,
                                       nullptr,
                                       kControls,
                                       std::size(kControls)};

} // namespace

ResourceEntry songSetUpDialogEntry() {
    return {ResourceKind::Dialog, 0, "SongSetUp", &kSongSetUp, sizeof kSongSetUp};
}

} // namespace resources
