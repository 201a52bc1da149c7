// "Help": the program's only help text, with where to turn for more.
#include "frame_resources.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "resource_ids.h"

#include <iterator>

namespace resources {
namespace {

// The pieces join into one paragraph without line breaks; the left-aligned static wraps it to its
// own width.
constexpr const char* kNoHelpYet =
    "Zandor! does not yet have an online help system.  And, this first version uses scroll "
    "bars for almost all data entry.  I made these design decisions to get the product out "
    "more quickly than otherwise possible.  The next version will fully address these "
    "ease-of-use issues.";

// Here the breaks are explicit and give three lines, as long as none is wider than the 266-unit
// control.
constexpr const char* kContact = "Zandor! GS Editor/Librarian for Linux\n"
                                 "Questions and problems: see the README that came with it.\n"
                                 "Please name the version shown in the About box.";

constexpr const char* kFamilyNote =
    "Exchanging data files with another program of the Zandor! family needs version 2.2 or "
    "later of that program.";

constexpr const char* kReadMe =
    "Double-click on the \"Zandor! ReadMe\" icon for more help and information on future "
    "plans (this is the file that Zandor!'s SETUP program automatically displayed for you).";

// Heights are fixed, so a longer text needs a taller row and the rows below it must move:
// kFamilyNote starts at 131 and is 22 high, which ends exactly where kReadMe begins at 153. The
// black frames of height 1 act as rules between paragraphs. The value -1 marks controls that
// cannot be told apart by identifier; the ReadMe button has its own, so its click differs from OK.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, kNoHelpYet, 2, 26, 266, 40, SS_LEFT, nullptr},
    {ControlKind::Static, -1, "", 2, 67, 266, 1, SS_BLACKFRAME, nullptr},
    {ControlKind::Static, -1, kContact, 2, 76, 266, 45, SS_LEFT, nullptr},
    {ControlKind::Static, -1, "", 2, 122, 266, 1, SS_BLACKFRAME, nullptr},
    {ControlKind::Static, -1, kFamilyNote, 2, 131, 266, 22, SS_LEFT, nullptr},
    {ControlKind::Static, -1, kReadMe, 2, 153, 266, 24, SS_LEFT, nullptr},
    {ControlKind::Button, IDOK, "OK", 123, 200, 24, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, kHelpReadMeId, "&ReadMe", 170, 200, 40, 14, BS_PUSHBUTTON | WS_TABSTOP,
     nullptr},
};

// Positions and sizes are dialog units, which follow the font: another font or point size rescales
// the whole dialog.
constexpr DialogTemplate kHelp = {"Zandor! Online Help",
                                  10,
                                  10,
                                  270,
                                  220,
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                  10,
                                  "MS Sans Serif",
                                  nullptr,
                                  nullptr,
                                  kControls,
                                  std::size(kControls)};

} // namespace

// The entry points at a constant that lives as long as the program. Its size covers the template
// alone, not the controls and texts it refers to.
ResourceEntry helpDialogEntry() {
    return {ResourceKind::Dialog, 0, "Help", &kHelp, sizeof kHelp};
}

} // namespace resources
