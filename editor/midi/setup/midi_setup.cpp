/*
 * Brings MIDI up once the main window and its menu exist. setupMidi checks the output devices and
 * the library's version first, and either failure turns MIDI off before any menu is built. After
 * that it builds the menus, hands the stored configuration to the library and has refreshPortList
 * read back what the library made of it. A missing input device is only reported through the
 * result; the rest of the set-up still runs.
 */
#include "midi/setup/midi_setup.h"

#include "frame/base/command_ids.h"
#include "frame/base/configuration.h"
#include "frame/base/frame_state.h"
#include "frame/base/toolbar_buttons.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_entries.h"
#include "midi/binding/port_state.h"
#include "midi/setup/midilib_info.h"
#include "midi/setup/port_list.h"
#include "platform/menus.h"
#include "platform/multimedia.h"

#include <cstdint>
#include <span>

namespace midi {
namespace {

struct MenuRow {
    UINT flags;
    UINT command;
    const char* text;
};

// AppendMenu ignores the command and the text of a separator, so both stay empty.
constexpr MenuRow kSeparator = {MF_SEPARATOR, 0, nullptr};

// Load MIDI File is usable at once; the menu's states follow the player from then on.
constexpr MenuRow kMidiPopupItems[] = {
    {MF_STRING, cmd::kLoadMidiFile, "Load MIDI &File\tCtrl+F"},
    {MF_STRING | MF_GRAYED, cmd::kPlayPause, "&Play/Pause\tCtrl+P"},
    {MF_STRING | MF_GRAYED, cmd::kRewind, "&Rewind\tCtrl+R"},
    kSeparator,
    {MF_STRING, cmd::kThru, "&Thru\tCtrl+T"},
    {MF_STRING | MF_GRAYED, cmd::kLocal, "&Local\tCtrl+L"},
    kSeparator,
    {MF_STRING, cmd::kPanic, "P&anic"},
    {MF_STRING, cmd::kKeyboard, "&Keyboard..."},
    {MF_STRING, cmd::kMonitor, "&Monitor..."},
    {MF_STRING, cmd::kReadFromModule, "R&ead from Module..."},
    {MF_STRING, cmd::kVerifyModule, "&Verify Module..."},
    {MF_STRING, cmd::kMixer, "Mi&xer..."},
};

// Appended to the popup that holds "&Directories...".
constexpr MenuRow kSetupPopupItems[] = {
    kSeparator,
    {MF_STRING | MF_GRAYED, cmd::kMidiController, "MIDI &Controller"},
    kSeparator,
    {MF_STRING, cmd::kMidiPorts, "MIDI Ports"},
};

void appendItems(HMENU menu, std::span<const MenuRow> rows) {
    for (const MenuRow& row : rows) {
        AppendMenu(menu, row.flags, row.command, row.text);
    }
}

// Finds a popup by a command it contains, so the caller does not depend on its position in the
// bar. Bar items without a popup give a null handle and are skipped; GetMenuState answers -1 when
// the command is not there.
HMENU popupHolding(HMENU bar, UINT command) {
    const int count = GetMenuItemCount(bar);
    for (int position = 0; position < count; ++position) {
        HMENU popup = GetSubMenu(bar, position);
        if (popup != nullptr && GetMenuState(popup, command, MF_BYCOMMAND) != -1) {
            return popup;
        }
    }
    return nullptr;
}

void buildMidiMenus() {
    HMENU midiPopup = CreatePopupMenu();
    appendItems(midiPopup, kMidiPopupItems);
    // Turns the plain kMidiMenu item into the popup. The bar owns the popup from here on and
    // destroys it with itself.
    ModifyMenu(frame::frameState().hMenuMain, cmd::kMidiMenu, MF_BYCOMMAND | MF_POPUP,
               reinterpret_cast<std::uintptr_t>(midiPopup), "&MIDI");
    if (HMENU setupPopup = popupHolding(frame::frameState().hMenuMain, cmd::kDirectories)) {
        appendItems(setupPopup, kSetupPopupItems);
    }
    DrawMenuBar(frame::frameState().hwndMain);
    midiState().midiMenuBuilt = true;
}

} // namespace

UINT setupMidi() {
    midiState().midiSetupDone = false;
    // Provisional values: refreshPortList replaces both when it rebuilds the list.
    midiState().midiEnabled = 1;
    midiState().thruAvailable = true;
    MidiLibInfo info;
    midiState().midiLibVersion = readMidiLibInfo(info);
    if (midiOutGetNumDevs() == 0) {
        disableMidi();
        return kNoOutputDevices;
    }
    if (!midiLibCompatible(info)) {
        disableMidi();
        return kIncompatibleMidiLib;
    }
    frame::setTransportButtonsEnabled(false);
    // Put back to the starting text so that refreshPortList sees any real configuration as changed
    // and builds the list.
    midiState().lastAppliedConfig = "Not Configured";
    UINT result = 0;
    if (midiInGetNumDevs() == 0) {
        midiState().thruAvailable = false;
        result = kNoInputDevices;
    }
    buildMidiMenus();
    // Must follow readMidiLibInfo, which has overwritten szMidiLibConfig with the library's
    // current text.
    frame::readMidiLibConfig();
    // A refused configuration is reported, but the list is still built from whatever the library
    // holds.
    if (!midiLib.applyConfig(frame::frameState().szMidiLibConfig.c_str())) {
        reportMidiError();
    }
    refreshPortList();
    midiState().midiSetupDone = true;
    return result;
}

// Looks the menu item up by its command, and setupMidi calls it only before buildMidiMenus changes
// that item.
void disableMidi() {
    midiState().midiEnabled = 0;
    midiState().thruAvailable = false;
    EnableMenuItem(frame::frameState().hMenuMain, cmd::kMidiMenu, MF_BYCOMMAND | MF_GRAYED);
    DrawMenuBar(frame::frameState().hwndMain);
    frame::disableMidiButtons();
}

} // namespace midi
