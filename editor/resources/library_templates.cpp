/*
 * Describes the patch library window and its two smaller dialogs, for comparing patches and for
 * choosing the folder, as constant templates. Each template points at its own control array, and
 * one function returns all three under the names they are looked up by. Lists and labels are empty
 * here, so their content has to be supplied through the control IDs at run time.
 */
#include "library_templates.h"

#include "library/compare_window.h"
#include "library/library_folder.h"
#include "library/library_window.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/list_view.h"

#include <iterator>

namespace resources {
namespace {

// Order matters: the mnemonic of "Search:" moves the focus to the next control that can take it,
// so the edit field must follow its label directly. SS_NOPREFIX on the folder and status lines
// keeps an ampersand in a folder name visible instead of turning it into an underline. The
// left-hand buttons step by 56, a width of 50 and a gap of 6.
constexpr DialogControl kLibraryControls[] = {
    {ControlKind::Static, -1, "&Search:", 4, 6, 30, 8, SS_LEFT, nullptr},
    {ControlKind::Edit, library::kSearchId, "", 36, 4, 200, 12,
     ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, nullptr},
    {ControlKind::Static, library::kFolderLabelId, "", 244, 6, 252, 8, SS_LEFT | SS_NOPREFIX,
     nullptr},
    {ControlKind::Custom, library::kListId, "", 4, 20, 492, 176, WS_BORDER | WS_TABSTOP,
     WC_LISTVIEW},
    {ControlKind::Static, library::kStatusId, "", 4, 200, 492, 8, SS_LEFT | SS_NOPREFIX, nullptr},
    {ControlKind::Button, IDOK, "Use", 4, 212, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, library::kCompareId, "Compare", 60, 212, 50, 14,
     BS_PUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, library::kAbId, "A/B", 116, 212, 50, 14, BS_PUSHBUTTON | WS_TABSTOP,
     nullptr},
    {ControlKind::Button, library::kFolderId, "Folder...", 172, 212, 50, 14,
     BS_PUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDCANCEL, "Close", 446, 212, 50, 14, BS_PUSHBUTTON | WS_TABSTOP, nullptr},
};

constexpr DialogTemplate kLibrary = {"Patch Library",
                                     0,
                                     0,
                                     500,
                                     230,
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                     8,
                                     "MS Sans Serif",
                                     nullptr,
                                     nullptr,
                                     kLibraryControls,
                                     std::size(kLibraryControls)};

// LVS_NOSORTHEADER makes the column headings plain labels that do not respond to clicks, so the
// rows are not offered for sorting.
constexpr DialogControl kCompareControls[] = {
    {ControlKind::Custom, library::kCompareListId, "", 4, 4, 352, 150,
     WS_BORDER | WS_TABSTOP | LVS_NOSORTHEADER, WC_LISTVIEW},
    {ControlKind::Static, library::kCompareCountId, "", 4, 160, 290, 8, SS_LEFT, nullptr},
    {ControlKind::Button, IDOK, "OK", 306, 158, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
};

constexpr DialogTemplate kCompare = {"Compare",
                                     0,
                                     0,
                                     360,
                                     176,
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                     8,
                                     "MS Sans Serif",
                                     nullptr,
                                     nullptr,
                                     kCompareControls,
                                     std::size(kCompareControls)};

// The edit field scrolls sideways, so a path longer than the box can still be typed. Cancel ends
// at 182 + 50 = 232, level with the field's right edge at 8 + 224.
constexpr DialogControl kFolderControls[] = {
    {ControlKind::Static, -1, "Folder of the library:", 8, 8, 200, 8, SS_LEFT, nullptr},
    {ControlKind::Edit, library::kFolderEditId, "", 8, 20, 224, 12,
     ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDOK, "OK", 126, 40, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDCANCEL, "Cancel", 182, 40, 50, 14, BS_PUSHBUTTON | WS_TABSTOP, nullptr},
};

// With no WS_SYSMENU there is no Close box in the caption, which leaves OK and Cancel as the
// visible ways out.
constexpr DialogTemplate kFolder = {"Library Folder",
                                    0,
                                    0,
                                    240,
                                    60,
                                    WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                                    8,
                                    "MS Sans Serif",
                                    nullptr,
                                    nullptr,
                                    kFolderControls,
                                    std::size(kFolderControls)};

} // namespace

// The names given here are separate from the captions: "PatchLibrary" is the resource, "Patch
// Library" the window's title. Changing a caption leaves lookup alone, while changing a name
// breaks the code that asks for it.
std::vector<ResourceEntry> libraryDialogEntries() {
    return {
        {ResourceKind::Dialog, 0, "PatchLibrary", &kLibrary, sizeof kLibrary},
        {ResourceKind::Dialog, 0, "LibraryCompare", &kCompare, sizeof kCompare},
        {ResourceKind::Dialog, 0, "LibraryFolder", &kFolder, sizeof kFolder},
    };
}

} // namespace resources
