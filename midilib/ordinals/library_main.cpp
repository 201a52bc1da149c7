// The library's start routine and exit procedure: while it is loaded, the platform's MIDI
// device counts are the library's.
#include "core/device_count.h"
#include "midilib/midilib.h"
#include "platform/multimedia.h"

namespace {

UINT outputs() {
    return midilib::outputDeviceCount();
}

UINT inputs() {
    return midilib::inputDeviceCount();
}

} // namespace

extern "C" MIDILIB_EXPORT int LibMain(HINSTANCE) {
    SetMidiDeviceCounters(outputs, inputs);
    return 1;
}

extern "C" MIDILIB_EXPORT int WEP(int) {
    SetMidiDeviceCounters(nullptr, nullptr);
    return 1;
}
