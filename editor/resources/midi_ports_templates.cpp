/*
 * Holds two of the dialogs that set up MIDI ports: an overview made of explanatory text, and the
 * form that routes Thru and SysEx data to configured ports. The long paragraphs are separate
 * constants so that the control table stays readable. Both templates are returned together under
 * their resource names.
 */
#include "midi_ports_templates.h"

#include "midi/setup/midi_ports_command.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <iterator>

namespace resources {
namespace {

// Adjacent literals are joined without anything between them, so each piece that continues has to
// end with its own space.
constexpr const char* kThreeDialogs =
    "Setting up your MIDI ports in Zandor! consists of three dialog boxes:  this overview, the "
    "\"MIDI Configure\" dialog and the \"Route MIDI Data\" dialog.";

constexpr const char* kConfigureDialog =
    "The \"MIDI Configure\" dialog allows you to select 0 or 1 Input Port and up to as many "
    "Output Ports as you have.  If you select more than one Output Port, be careful that you "
    "sequence them to match your multi-port MIDI files.";

constexpr const char* kRouteDialog =
    "The \"Route MIDI Data\" dialog allows you to select which configured ports you'll use for "
    "Thru input, Thru output and Sysex output.";

constexpr const char* kThruTurnsOn =
    "If you Configure Input and Output ports, MIDI Thru will turn On at the end of the dialogs.";

constexpr const char* kMultitasking =
    "To optimize your Linux MIDI system, you should use MIDI drivers that allow multiple "
    "concurrent output.  See the \"MIDI Multitasking\" section in the \"ReadMe\" file for more "
    "information.";

// Vertical units are eighths of a character's height, so a box 16 high holds two lines and one of
// 24 holds three. A longer text needs a taller box, and the controls below it must move down. The
// group box of height 1 serves as a dividing line.
constexpr DialogControl kOverviewControls[] = {
    {ControlKind::Static, -1, kThreeDialogs, 2, 20, 266, 16, SS_LEFT, nullptr},
    {ControlKind::Static, -1, kConfigureDialog, 2, 44, 266, 24, SS_LEFT, nullptr},
    {ControlKind::Static, -1, kRouteDialog, 2, 76, 266, 16, SS_LEFT, nullptr},
    {ControlKind::Static, -1, kThruTurnsOn, 2, 100, 266, 16, SS_LEFT, nullptr},
    {ControlKind::Button, -1, "", 2, 117, 266, 1, BS_GROUPBOX, nullptr},
    {ControlKind::Static, -1, kMultitasking, 2, 122, 266, 50, SS_LEFT, nullptr},
    {ControlKind::Button, IDOK, "OK", 90, 170, 24, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDCANCEL, "Cancel", 154, 170, 24, 14, BS_PUSHBUTTON | WS_TABSTOP,
     nullptr},
};

// The font is 10 points here but 8 in the routing dialog. Dialog units grow with the font, so this
// window is clearly the larger on screen although the widths, 270 and 268, are nearly equal.
constexpr DialogTemplate kOverview = {"Setup MIDI Ports -- Overview",
                                      10,
                                      10,
                                      270,
                                      190,
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                      10,
                                      "MS Sans Serif",
                                      nullptr,
                                      nullptr,
                                      kOverviewControls,
                                      std::size(kOverviewControls)};

// Not sorted: a list position is a port index.
constexpr DWORD kPortList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// The input is a text, not a list, in keeping with the overview's limit of one input port; its
// "InThruPort" wording is there to be replaced through the ID. The combo boxes' height of 80
// includes the opened list, so the box at 40 does not cover the one at 64 while closed.
constexpr DialogControl kRouteControls[] = {
    {ControlKind::Static, -1, "Input Thru Port", 12, 16, 53, 8, SS_LEFT, nullptr},
    {ControlKind::Static, midi::kInThruPortId, "InThruPort", 90, 16, 159, 8, SS_LEFT, nullptr},
    {ControlKind::Static, -1, "Output Thru Port", 12, 40, 65, 8, SS_LEFT, nullptr},
    {ControlKind::ComboBox, midi::kOutThruPortListId, "", 90, 40, 161, 80, kPortList, nullptr},
    {ControlKind::Static, -1, "Output SysEx Port", 12, 64, 63, 8, SS_LEFT, nullptr},
    {ControlKind::ComboBox, midi::kOutSysExPortListId, "", 90, 64, 161, 80, kPortList, nullptr},
    {ControlKind::Button, IDOK, "OK", 84, 90, 24, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDCANCEL, "Cancel", 185, 90, 24, 14, BS_PUSHBUTTON | WS_TABSTOP, nullptr},
};

constexpr DialogTemplate kRoute = {"Route MIDI Data",
                                   25,
                                   98,
                                   268,
                                   113,
                                   WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                   8,
                                   "MS Sans Serif",
                                   nullptr,
                                   nullptr,
                                   kRouteControls,
                                   std::size(kRouteControls)};

} // namespace

// Code opens the dialogs by these names, not by their captions, so the names have to match exactly
// where they are asked for.
std::vector<ResourceEntry> midiPortsDialogEntries() {
    return {
        {ResourceKind::Dialog, 0, "SetupMIDIPortsOverviewScreen", &kOverview, sizeof kOverview},
        {ResourceKind::Dialog, 0, "RouteMIDIData", &kRoute, sizeof kRoute},
    };
}

} // namespace resources
