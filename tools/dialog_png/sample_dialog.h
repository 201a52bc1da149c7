// The sample dialog of the dialog-png command.
#pragma once

#include "platform/dialogs.h"

extern const DialogTemplate sampleDialog;
void fillSampleDialog(HWND dialog);
