// The windows of the MIDI menu's own tools: "Keyboard", "MIDIMonitor",
// "ReadFromModule" and "VerifyModule".
#pragma once

#include "platform/resources.h"

#include <vector>

namespace resources {

std::vector<ResourceEntry> midiToolDialogEntries();

} // namespace resources
