// The frame's resources: the main window, its menu and keys, the icon and the Setup, Help and
// Sending Patch dialogs.
#pragma once

#include "platform/resources.h"

namespace resources {

ResourceEntry mainWindowEntry();       // dialog "DlgMain"
ResourceEntry mainMenuEntry();         // menu "SCMenu"
ResourceEntry acceleratorsEntry();     // "Accelerators"
ResourceEntry programIconEntry();      // icon "SCIcon"
ResourceEntry setupDirectoriesEntry(); // dialog "SetupDirectories"
ResourceEntry moduleTimingEntry();     // dialog "ModuleTiming"
ResourceEntry sendMeterEntry();        // dialog "SendingPatch"
ResourceEntry helpDialogEntry();       // dialog "Help"

} // namespace resources
