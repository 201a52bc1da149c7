// The program's side of the queue: StartPlatform (declared in platform/winmain.h) connects
// it to the Qt event loop with the key capture and the application's events; the loop calls
// GetMessage, PeekMessage and DispatchMessage (declared in platform/messages.h).
#pragma once
