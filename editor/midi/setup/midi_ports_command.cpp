/*
 * Runs the port set-up as a chain of modal dialogs: the overview, the library's own configuration,
 * then the choice of output ports. The list is refreshed between the last two, so the routing
 * dialog offers the ports just configured. Accepting that dialog updates the shared port indexes
 * and stored names, and applyRouting saves them and sends them to the library. midiSetupDone stays
 * false for the whole chain and is set again on every way out of it.
 */
#include "midi/setup/midi_ports_command.h"

#include "frame/base/command_ids.h"
#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "frame/base/toolbar_buttons.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_entries.h"
#include "midi/binding/port_state.h"
#include "midi/setup/port_list.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace midi {
namespace {

void fillPortList(HWND dialog, int list, short selected) {
    // Stops at the 16 stored names even when outPortCount is higher.
    const int listed = std::min<int>(midiState().outPortCount, kMaxOutPorts);
    for (int i = 0; i < listed; ++i) {
        SendDlgItemMessage(dialog, list, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(
                               midiState().outPortNames[static_cast<std::size_t>(i)].c_str()));
    }
    SendDlgItemMessage(dialog, list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// Nothing chosen in a list keeps the port it had.
short chosenPort(HWND dialog, int list, short current) {
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected; otherwise it gives the
    // zero-based position, so the third entry is port 2.
    const LRESULT selection = SendDlgItemMessage(dialog, list, CB_GETCURSEL, 0, 0);
    return selection < 0 ? current : static_cast<short>(selection);
}

void initRouteDialog(HWND dialog) {
    SetDlgItemText(dialog, kInThruPortId, midiState().inPortName.c_str());
    fillPortList(dialog, kOutThruPortListId, midiState().thruOutPortIndex);
    fillPortList(dialog, kOutSysExPortListId, midiState().sysexPortIndex);
    frame::placeWindow(dialog, frame::Placement::ScreenCentre);
    ShowWindow(dialog, SW_SHOW);
}

// The names are stored beside the indexes because readOutputPorts finds a port again by its name:
// after a reconfiguration the same port may stand at another index. Both indexes must be valid
// positions in outPortNames by the time the names are looked up.
void acceptRoute(HWND dialog) {
    midiState().thruOutPortIndex =
        chosenPort(dialog, kOutThruPortListId, midiState().thruOutPortIndex);
    midiState().sysexPortIndex =
        chosenPort(dialog, kOutSysExPortListId, midiState().sysexPortIndex);
    frame::frameState().szPortOutThru =
        midiState().outPortNames[static_cast<std::size_t>(midiState().thruOutPortIndex)];
    frame::frameState().szPortOutSysEx =
        midiState().outPortNames[static_cast<std::size_t>(midiState().sysexPortIndex)];
    applyRouting();
}

} // namespace

const player::Continuation midiPortsContinuation{midiPortsCommand, false};

void midiPortsCommand() {
    midiState().midiSetupDone = false;
    frame::disablePage();
    if (DialogBox(frame::frameState().hInstApp, "SetupMIDIPortsOverviewScreen",
                  frame::frameState().hwndMain, FPSETUPMIDIPORTSOVERVIEW) == IDOK) {
        if (midiLib.configureDialog()) {
            // The library applies a choice afresh, its routing reset, even when the text is
            // the same: the list is rebuilt and the routing sent again.
            midiState().lastAppliedConfig.clear();
        } else {
            // Cancel leaves nothing pending; a choice the library could not apply does.
            reportMidiError();
        }
        // Needed after a cancelled configuration too, since it also reads the library's Thru state
        // again. When the text has changed it already applies a routing, which OK in the next
        // dialog then replaces.
        refreshPortList();
        // A rebuilt list sets midiEnabled to the number of output ports, so zero means there is
        // nothing to route to and the transport buttons go off instead.
        if (midiState().midiEnabled != 0) {
            DialogBox(frame::frameState().hInstApp, "RouteMIDIData", frame::frameState().hwndMain,
                      FPROUTEMIDIDATA);
        } else {
            frame::setTransportButtonsEnabled(false);
        }
        frame::setToolButtonEnabled(cmd::kThru, midiState().thruAvailable);
        // The Thru command then switches Thru on, as the overview promises.
        if (midiState().thruAvailable) {
            // toggleThru reverses thruOn, so it has to be false here for the command to switch
            // Thru on rather than off.
            midiState().thruOn = false;
            SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kThru, 0);
        }
    }
    frame::enablePage();
    midiState().midiSetupDone = true;
}

LRESULT midiPortsMenuCommand(HWND, UINT, WPARAM, WORD, WORD) {
    player::runWhenStopped(midiPortsContinuation);
    return 0;
}

extern "C" BOOL FPSETUPMIDIPORTSOVERVIEW(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        frame::placeWindow(dialog, frame::Placement::ScreenCentre);
        ShowWindow(dialog, SW_SHOW);
        return TRUE;
    }
    // The button's identifier becomes DialogBox's result, which midiPortsCommand compares with
    // IDOK.
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

extern "C" BOOL FPROUTEMIDIDATA(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        initRouteDialog(dialog);
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    if (LOWORD(wParam) == IDOK) {
        acceptRoute(dialog);
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    // Cancel leaves the indexes and names alone, so the routing applied by refreshPortList stays
    // in force.
    if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

} // namespace midi
