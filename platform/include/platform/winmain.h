// The entry point a program defines in place of main: the platform starts the application,
// then calls it with the program's instance handle, the command line and the show command.
#pragma once

#include "platform/types.h"

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, const char* commandLine,
            int showCommand);

// Starts the platform once the QApplication exists: the message queue joins the Qt event
// loop, keys are captured for the queue. A program's entry point (and a test program's
// start) calls it once, before its first window.
void StartPlatform();
