/*
 * Keeps the editor's picture of the library's ports in step with the library and sends the chosen
 * routing back to it. refreshPortList reads the library's state and goes on only when the
 * configuration text differs from the one last applied. It then reads the port names, looks for
 * the stored SysEx and Thru names among them, and falls back to port 0 when either is absent.
 * applyRouting comes last because it saves those names and hands over those indexes.
 */
#include "midi/port_list.h"

#include "frame/configuration.h"
#include "frame/dialog_services.h"
#include "frame/frame_values.h"
#include "frame/toolbar_buttons.h"
#include "midi/midi_ports.h"
#include "midi/midi_state.h"
#include "midi/midilib_entries.h"
#include "midi/midilib_info.h"
#include "midi/port_state.h"

#include <algorithm>

namespace midi {
namespace {

constexpr WORD kThruCommand = 1279;
constexpr short kInputPort = -1;
constexpr WORD kThruPortSetting = 22;
constexpr WORD kSysExPortSetting = 23;
constexpr UINT kNoOutputPorts = 1044;
constexpr const char* kNoInputName = "None Available";

// True when the library has the port configured.
bool readPortName(short port, std::string& name) {
    // Zero-filled, so a call that writes nothing leaves an empty name.
    char buffer[kPortNameBuffer] = {};
    const bool configured = midiLib.ordinal39(port, buffer, sizeof buffer) != 0;
    name = buffer;
    return configured;
}

void readInputPort() {
    inPortConfigured = readPortName(kInputPort, inPortName);
    if (!inPortConfigured) {
        inPortName = kNoInputName;
    }
}

// The later of two ports with the same name wins.
void readOutputPorts() {
    sysexPortIndex = kNoPortMatched;
    thruOutPortIndex = kNoPortMatched;
    // The name array has 16 slots: with 20 ports configured, only indexes 0 to 15 are read and can
    // be matched, while outPortCount stays 20.
    const int listed = std::min<int>(outPortCount, kMaxOutPorts);
    for (short i = 0; i < listed; ++i) {
        std::string& name = outPortNames[static_cast<std::size_t>(i)];
        readPortName(i, name);
        if (frame::sameText(name.c_str(), frame::szPortOutSysEx.c_str())) {
            sysexPortIndex = i;
        }
        if (frame::sameText(name.c_str(), frame::szPortOutThru.c_str())) {
            thruOutPortIndex = i;
        }
    }
}

// One unmatched name is enough: all three stored names are taken from the list again.
void resetUnmatchedNames() {
    if (sysexPortIndex != kNoPortMatched && thruOutPortIndex != kNoPortMatched) {
        return;
    }
    sysexPortIndex = 0;
    thruOutPortIndex = 0;
    frame::szPortInThru = inPortName;
    frame::szPortOutSysEx = outPortNames[0];
    frame::szPortOutThru = outPortNames[0];
}

MidiLibInfo readThruState() {
    MidiLibInfo info;
    readMidiLibInfo(info);
    thruOn = info.thruState != 0;
    frame::setToolButtonChecked(kThruCommand, thruOn);
    return info;
}

} // namespace

void refreshThruState() {
    readThruState();
}

void refreshPortList() {
    const MidiLibInfo info = readThruState();
    if (frame::sameText(frame::szMidiLibConfig.c_str(), lastAppliedConfig.c_str())) {
        return;
    }
    // Stored before the rebuild, so the next call with the same text returns early even if
    // applyRouting could not open the ports.
    lastAppliedConfig = frame::szMidiLibConfig;
    outPortCount = info.outPortCount;
    midiEnabled = info.outPortCount;
    readInputPort();
    readOutputPorts();
    resetUnmatchedNames();
    thruAvailable = inPortConfigured && outPortCount != 0;
    frame::setToolButtonEnabled(kThruCommand, thruAvailable);
    applyRouting();
}

void applyRouting() {
    frame::writeMidiLibConfig();
    frame::writePortNames();
    if (outPortCount == 0) {
        frame::showMessage(frame::MessageKind::Error, kNoOutputPorts);
        return;
    }
    if (!openMidiPorts()) {
        return;
    }
    // A refused SysEx port is reported but does not keep the Thru port from being set, and the
    // ports are closed either way.
    if (!midiLib.ordinal22(kSysExPortSetting, sysexPortIndex)) {
        reportMidiError();
    }
    if (thruAvailable && !midiLib.ordinal22(kThruPortSetting, thruOutPortIndex)) {
        reportMidiError();
    }
    closeMidiPorts();
}

} // namespace midi
