// The MIDI Monitor window while it is open.
#pragma once

#include "platform/types.h"

namespace midi {

// Lines kept; the oldest go first.
inline constexpr int kMonitorLineCap = 500;

struct MonitorState {
    HWND window = nullptr;
    bool paused = false;
};

MonitorState& monitorState();
// As a fresh program holds it.
void resetMonitorState();

} // namespace midi
