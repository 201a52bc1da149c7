// The dialogs of "MIDI Ports": "SetupMIDIPortsOverviewScreen" and "RouteMIDIData".
#pragma once

#include "platform/resources.h"

#include <vector>

namespace resources {

std::vector<ResourceEntry> midiPortsDialogEntries();

} // namespace resources
