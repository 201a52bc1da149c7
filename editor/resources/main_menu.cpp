// "SCMenu" as the template holds it. Items that never become usable stand grayed; the MIDI
// item is a plain item until the MIDI set-up makes it a popup.
#include "frame_resources.h"
#include "platform/menus.h"

#include <iterator>

namespace resources {
namespace {

constexpr MenuItemTemplate separator = {MF_SEPARATOR, 0, nullptr, nullptr, 0};

constexpr MenuItemTemplate kFileItems[] = {
    {MF_STRING, 1225, "&New", nullptr, 0},
    {MF_STRING, 1226, "&Open...\tCtrl+O", nullptr, 0},
    {MF_STRING, 1227, "&Save\tCtrl+S", nullptr, 0},
    {MF_STRING, 1228, "Save &As...", nullptr, 0},
    {MF_STRING, 1230, "&Import...", nullptr, 0},
    {MF_STRING, 1231, "&Export MIDI File...", nullptr, 0},
    separator,
    {MF_STRING, 1229, "E&xit", nullptr, 0},
};

constexpr MenuItemTemplate kEditItems[] = {
    {MF_STRING, 1247, "&Undo\tCtrl+Z", nullptr, 0},
    {MF_STRING, 1248, "&Redo\tCtrl+Y", nullptr, 0},
    separator,
    {MF_STRING, 1245, "&Reset to Current", nullptr, 0},
    {MF_STRING | MF_GRAYED, 2225, "Re&name...", nullptr, 0},
    separator,
    {MF_STRING, 2247, "&1 Basic Part Settings #1...\tCtrl+1", nullptr, 0},
    {MF_STRING, 2248, "&2 Basic Part Settings #2...\tCtrl+2", nullptr, 0},
    {MF_STRING, 2249, "&3 Tone/Rhythm/Voice Reserve...\tCtrl+3", nullptr, 0},
    {MF_STRING, 2250, "&4 Scale Tuning / Rx Flags...\tCtrl+4", nullptr, 0},
    {MF_STRING, 2251, "&5 Modulation / Pitch Bend...\tCtrl+5", nullptr, 0},
    {MF_STRING, 2252, "&6 Aftertouch...\tCtrl+6", nullptr, 0},
    {MF_STRING, 2253, "&7 Continuous Controllers...\tCtrl+7", nullptr, 0},
    separator,
    {MF_STRING, 2245, "&8 Master...\tCtrl+8", nullptr, 0},
    {MF_STRING, 2246, "&9 Reverb/Chorus...\tCtrl+9", nullptr, 0},
    separator,
    {MF_STRING, 2322, "&D Decrement Part\tCtrl+PgUp", nullptr, 0},
    {MF_STRING, 2323, "&I Increment Part\tCtrl+PgDn", nullptr, 0},
    separator,
    {MF_STRING | MF_GRAYED, 1246, "&Copy\tCtrl+Ins", nullptr, 0},
};

constexpr MenuItemTemplate kSoundsItems[] = {
    {MF_STRING, 2234, "Multi-Part &Load...", nullptr, 0},
    {MF_STRING | MF_GRAYED, 2235, "Multi-Part &Save...", nullptr, 0},
};

constexpr MenuItemTemplate kSetupItems[] = {
    {MF_STRING, 1725, "&Directories...", nullptr, 0},
};

constexpr MenuItemTemplate kHelpItems[] = {
    {MF_STRING, 1825, "&Index...\tF1", nullptr, 0},
    {MF_STRING, 1826, "&About...", nullptr, 0},
};

constexpr MenuItemTemplate kBar[] = {
    {MF_POPUP, 0, "&File", kFileItems, std::size(kFileItems)},
    {MF_POPUP, 0, "&Edit", kEditItems, std::size(kEditItems)},
    {MF_POPUP, 0, "&Sounds", kSoundsItems, std::size(kSoundsItems)},
    {MF_STRING, 1275, "&MIDI", nullptr, 0},
    {MF_POPUP, 0, "Se&tup", kSetupItems, std::size(kSetupItems)},
    {MF_POPUP, 0, "&Help", kHelpItems, std::size(kHelpItems)},
};

constexpr MenuTemplate kSCMenu = {kBar, std::size(kBar)};

} // namespace

ResourceEntry mainMenuEntry() {
    return {ResourceKind::Menu, 0, "SCMenu", &kSCMenu, sizeof kSCMenu};
}

} // namespace resources
