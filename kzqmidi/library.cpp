// The library's exit procedure, called when the last program frees it.
#include "exports.h"

extern "C" KZQMIDI_EXPORT int WEP(int) { return 1; }
