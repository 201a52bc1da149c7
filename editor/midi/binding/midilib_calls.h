// The library as the editor calls it: settings by name, and the one way every message goes
// out, which notes it for whoever watches (the MIDI Monitor).
#pragma once

#include "midilib/settings.h"
#include "platform/types.h"

#include <cstdint>
#include <span>

namespace midi {

// Ordinal 22; false when the library refuses (its error is pending).
bool setSetting(MidiLibSetting setting, short value);

// A short message to the port of the last ShortMessagePort setting; false when the library
// refuses it (its error is pending).
bool sendShortMessage(BYTE status, BYTE data1, BYTE data2);

// A complete System Exclusive message to the port of the SysExPort setting; false when the
// library refuses it (its error is pending).
bool sendSysExMessage(std::span<const std::uint8_t> message);

} // namespace midi
