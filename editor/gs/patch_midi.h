// The patch's one way to MIDI: the paced transmission of its messages and what a whole-patch
// send needs of the ports. The MIDI side hands one to the patch record at start-up.
#pragma once

#include "transmission.h"

namespace gs {

class PatchMidi : public Transmission {
public:
    // MIDI can be used now.
    virtual bool midiEnabled() = 0;
    // False when the ports could not be opened (the error has been shown).
    virtual bool openMidiPorts() = 0;
    virtual void closeMidiPorts() = 0;
};

} // namespace gs
