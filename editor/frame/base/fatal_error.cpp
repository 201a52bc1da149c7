#include "fatal_error.h"

#include "frame/frame_state.h"
#include "midi/midilib_entries.h"
#include "platform/resources.h"
#include "platform/system.h"

#include <cstdio>

namespace frame {

void fatalError(const char* text) {
    if (frameState().hResLib != nullptr) {
        FreeLibrary(frameState().hResLib);
        frameState().hResLib = nullptr;
    }
    // Even when MIDI was never opened.
    if (midi::midiLib.endAll != nullptr) {
        midi::midiLib.endAll();
    }
    char message[256];
    std::snprintf(message, sizeof message, "Fatal error -- %s -- terminating", text);
    FatalAppExit(0, message);
}

} // namespace frame
