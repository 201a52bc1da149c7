// The MIDI Monitor's record, kept once for the whole process.
#include "midi/tools/monitor/monitor_state.h"

midi::MonitorState& midi::monitorState() {
    static MonitorState record;
    return record;
}
void midi::resetMonitorState() {
    monitorState() = {};
}
