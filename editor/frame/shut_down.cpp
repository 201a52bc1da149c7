#include "shut_down.h"

#include "midi/midilib_entries.h"
#include "platform/messages.h"

namespace frame {
namespace {

void closeAndQuit() {
    midi::midiLib.ordinal34();
    PostQuitMessage(0);
}

} // namespace

void shutDown() {
    // Missing until the player is built: closeAndQuit goes through runWhenStopped, which stops a
    // playing song and runs it on the stop notification. Nothing can play before then.
    closeAndQuit();
}

} // namespace frame
