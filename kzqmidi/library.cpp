// The library's start routine and exit procedure.
#include "exports.h"
#include "window/toolbar_procedure.h"

namespace {

// The toolbar class and its windows belong to this instance.
HINSTANCE libraryInstance = nullptr;

} // namespace

extern "C" KZQMIDI_EXPORT int LibMain(HINSTANCE instance) {
    libraryInstance = instance;
    // Without the class the library's resources still serve; the load goes on.
    kzqmidi::registerToolBarClass(libraryInstance);
    return 1;
}

extern "C" KZQMIDI_EXPORT int WEP(int) {
    return 1;
}
