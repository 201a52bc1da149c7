// The windows of the MIDI menu's own tools: "Keyboard", "MIDIMonitor" and
// "ReadFromModule".
#pragma once

#include "platform/resources.h"

#include <vector>

namespace resources {

std::vector<ResourceEntry> midiToolDialogEntries();

} // namespace resources
