#include "fatal_error.h"

#include "frame/base/frame_state.h"
#include "platform/resources.h"
#include "platform/system.h"

#include <cstdio>

namespace frame {

namespace {

// Outlives the state records: set once the library is bound, as its entries are.
void (*fatalCleanup)() = nullptr;

} // namespace

void setFatalCleanup(void (*cleanup)()) {
    fatalCleanup = cleanup;
}

void fatalError(const char* text) {
    if (frameState().hResLib != nullptr) {
        FreeLibrary(frameState().hResLib);
        frameState().hResLib = nullptr;
    }
    if (fatalCleanup != nullptr) {
        fatalCleanup();
    }
    char message[256];
    std::snprintf(message, sizeof message, "Fatal error -- %s -- terminating", text);
    FatalAppExit(0, message);
}

} // namespace frame
