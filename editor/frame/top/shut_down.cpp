#include "shut_down.h"

#include "explore/windows/mixer_window.h"
#include "explore/windows/morph_window.h"
#include "library/library_window.h"
#include "midi/binding/midilib_entries.h"
#include "midi/tools/keyboard/keyboard_window.h"
#include "midi/tools/monitor/midi_monitor.h"
#include "midi/tools/readback/verify_module.h"
#include "platform/messages.h"
#include "player/playback.h"

namespace frame {
namespace {

void closeAndQuit() {
    // Their sounding notes end, and the module hears the patch again, while the library
    // still takes them.
    midi::closeKeyboard();
    explore::closeMixer();
    explore::closeMorph();
    midi::closeMonitor();
    midi::closeVerifyWindow();
    library::closePatchLibrary();
    midi::midiLib.endAll();
    PostQuitMessage(0);
}

const player::Continuation kCloseAndQuit{closeAndQuit, false};

} // namespace

void shutDown() {
    // A playing song is stopped first; a refused stop keeps the program running.
    player::runWhenStopped(kCloseAndQuit);
}

} // namespace frame
