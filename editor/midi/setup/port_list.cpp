/*
 * Turns the library's current configuration into the shared port state and routes SysEx and Thru
 * data accordingly. Each refresh reads the information block, but the names are read and matched
 * only when the configuration text has changed. Matching needs the names in place, the fallback
 * needs the result of the matching, and applyRouting needs the final indexes, so the steps of
 * refreshPortList cannot change places. The settings are sent between opening and closing the
 * ports.
 */
#include "midi/setup/port_list.h"

#include "frame/base/command_ids.h"
#include "frame/base/configuration.h"
#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "frame/base/toolbar_buttons.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_calls.h"
#include "midi/binding/midilib_entries.h"
#include "midi/binding/port_state.h"
#include "midi/setup/midilib_info.h"

#include <algorithm>

namespace midi {
namespace {

constexpr short kInputPort = -1;
constexpr UINT kNoOutputPorts = 1044;
constexpr const char* kNoInputName = "None Available";

// True when the library has the port configured.
bool readPortName(short port, std::string& name) {
    char buffer[kPortNameBuffer] = {};
    // Port -1 asks for the input port; output ports count from 0.
    const bool configured = midiLib.portName(port, buffer, sizeof buffer) != 0;
    name = buffer;
    return configured;
}

void readInputPort() {
    midiState().inPortConfigured = readPortName(kInputPort, midiState().inPortName);
    if (!midiState().inPortConfigured) {
        midiState().inPortName = kNoInputName;
    }
}

// The later of two ports with the same name wins.
void readOutputPorts() {
    // Cleared first so that an index from the previous list cannot pass for a match in this one.
    midiState().sysexPortIndex = kNoPortMatched;
    midiState().thruOutPortIndex = kNoPortMatched;
    const int listed = std::min<int>(midiState().outPortCount, kMaxOutPorts);
    for (short i = 0; i < listed; ++i) {
        std::string& name = midiState().outPortNames[static_cast<std::size_t>(i)];
        readPortName(i, name);
        if (frame::sameText(name.c_str(), frame::frameState().szPortOutSysEx.c_str())) {
            midiState().sysexPortIndex = i;
        }
        if (frame::sameText(name.c_str(), frame::frameState().szPortOutThru.c_str())) {
            midiState().thruOutPortIndex = i;
        }
    }
}

// One unmatched name is enough: all three stored names are taken from the list again.
void resetUnmatchedNames() {
    // If SysEx matched port 2 but Thru matched nothing, both go to port 0 and the SysEx choice is
    // dropped as well.
    if (midiState().sysexPortIndex != kNoPortMatched &&
        midiState().thruOutPortIndex != kNoPortMatched) {
        return;
    }
    midiState().sysexPortIndex = 0;
    midiState().thruOutPortIndex = 0;
    frame::frameState().szPortInThru = midiState().inPortName;
    frame::frameState().szPortOutSysEx = midiState().outPortNames[0];
    frame::frameState().szPortOutThru = midiState().outPortNames[0];
}

MidiLibInfo readThruState() {
    MidiLibInfo info;
    readMidiLibInfo(info);
    midiState().thruOn = info.thruState != 0;
    frame::setToolButtonChecked(cmd::kThru, midiState().thruOn);
    return info;
}

} // namespace

// Also renews szMidiLibConfig through readMidiLibInfo, but leaves lastAppliedConfig alone, so a
// changed configuration is still noticed by the next refreshPortList.
void refreshThruState() {
    readThruState();
}

void refreshPortList() {
    // Has to come before the comparison, because it is what brings szMidiLibConfig up to date.
    const MidiLibInfo info = readThruState();
    if (frame::sameText(frame::frameState().szMidiLibConfig.c_str(),
                        midiState().lastAppliedConfig.c_str())) {
        return;
    }
    midiState().lastAppliedConfig = frame::frameState().szMidiLibConfig;
    midiState().outPortCount = info.outPortCount;
    midiState().midiEnabled = info.outPortCount;
    readInputPort();
    readOutputPorts();
    resetUnmatchedNames();
    // Thru needs both ends: an input port to read and an output port to pass it to.
    midiState().thruAvailable = midiState().inPortConfigured && midiState().outPortCount != 0;
    frame::setToolButtonEnabled(cmd::kThru, midiState().thruAvailable);
    applyRouting();
}

void applyRouting() {
    // Saved before any port is opened, so the choice is kept even when there is no output port or
    // opening fails.
    frame::writeMidiLibConfig();
    frame::writePortNames();
    if (midiState().outPortCount == 0) {
        frame::showMessage(frame::MessageKind::Error, kNoOutputPorts);
        return;
    }
    if (!openMidiPorts()) {
        return;
    }
    if (!setSetting(MidiLibSetting::SysExPort, midiState().sysexPortIndex)) {
        reportMidiError();
    }
    // Without an input port the Thru setting is skipped, not reported as an error.
    if (midiState().thruAvailable &&
        !setSetting(MidiLibSetting::ThruPort, midiState().thruOutPortIndex)) {
        reportMidiError();
    }
    closeMidiPorts();
}

} // namespace midi
