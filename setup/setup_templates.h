// SETUP's dialog templates and the identifiers of their controls.
#pragma once

#include "platform/dialogs.h"

namespace setup {

inline constexpr const char* dialogTitle = "SETUP Zandor!";

inline constexpr int IDC_INSTALLDIR = 101;
inline constexpr int IDC_STATUS = 103;
inline constexpr int IDC_FILEDESCRIPTION = 104;
inline constexpr int IDC_METER = 100;

// 1: the please-wait box (modeless).
extern const DialogTemplate pleaseWaitTemplate;
// 2: the directory dialog (modal).
extern const DialogTemplate directoryTemplate;
// 4: the progress dialog (modeless), with the meter of ZanMeter.DLL.
extern const DialogTemplate progressTemplate;

// Gives the dialog SETUP's title, centres it across the screen and puts it at a third of
// the screen's height.
void placeSetupDialog(HWND dialog);

} // namespace setup
