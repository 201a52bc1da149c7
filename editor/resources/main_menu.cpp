// "SCMenu" as the template holds it. Items that never become usable stand grayed; the MIDI
// item is a plain item until the MIDI set-up makes it a popup.
#include "frame/base/command_ids.h"
#include "frame_resources.h"
#include "platform/menus.h"

#include <iterator>

namespace resources {
namespace {

// One value copied into each list that needs a dividing line. It has no text and the ID 0, so it
// stands for no command, but it still counts as an entry and shifts the positions of the items
// after it.
constexpr MenuItemTemplate separator = {MF_SEPARATOR, 0, nullptr, nullptr, 0};

// The part after the tab is only text shown at the right of the item. The key itself works through
// the "Accelerators" table, so changing a shortcut means changing both places.
constexpr MenuItemTemplate kFileItems[] = {
    {MF_STRING, cmd::kNew, "&New", nullptr, 0},
    {MF_STRING, cmd::kOpen, "&Open...\tCtrl+O", nullptr, 0},
    {MF_STRING, cmd::kSave, "&Save\tCtrl+S", nullptr, 0},
    {MF_STRING, cmd::kSaveAs, "Save &As...", nullptr, 0},
    {MF_STRING, cmd::kImport, "&Import...", nullptr, 0},
    {MF_STRING, cmd::kExportMidiFile, "&Export MIDI File...", nullptr, 0},
    {MF_STRING, cmd::kPutSetUpIntoSong, "&Put Set-up into Song...", nullptr, 0},
    separator,
    {MF_STRING, cmd::kExit, "E&xit", nullptr, 0},
};

// The digits after the ampersands are mnemonics for the open menu, apart from the Ctrl+digit keys
// named at the right. Mnemonics in this list are all different, which is why Redo uses E and
// Rename uses N: R already belongs to Reset.
constexpr MenuItemTemplate kEditItems[] = {
    {MF_STRING, cmd::kUndo, "&Undo\tCtrl+Z", nullptr, 0},
    {MF_STRING, cmd::kRedo, "R&edo\tCtrl+Y", nullptr, 0},
    separator,
    {MF_STRING, cmd::kResetToCurrent, "&Reset to Current", nullptr, 0},
    {MF_STRING | MF_GRAYED, cmd::kRename, "Re&name...", nullptr, 0},
    separator,
    {MF_STRING, cmd::kPageBasic1, "&1 Basic Part Settings #1...\tCtrl+1", nullptr, 0},
    {MF_STRING, cmd::kPageBasic2, "&2 Basic Part Settings #2...\tCtrl+2", nullptr, 0},
    {MF_STRING, cmd::kPageToneRhythm, "&3 Tone/Rhythm/Voice Reserve...\tCtrl+3", nullptr, 0},
    {MF_STRING, cmd::kPageScaleReceive, "&4 Scale Tuning / Rx Flags...\tCtrl+4", nullptr, 0},
    {MF_STRING, cmd::kPageModBend, "&5 Modulation / Pitch Bend...\tCtrl+5", nullptr, 0},
    {MF_STRING, cmd::kPageAftertouch, "&6 Aftertouch...\tCtrl+6", nullptr, 0},
    {MF_STRING, cmd::kPageControllers, "&7 Continuous Controllers...\tCtrl+7", nullptr, 0},
    separator,
    {MF_STRING, cmd::kPageMaster, "&8 Master...\tCtrl+8", nullptr, 0},
    {MF_STRING, cmd::kPageReverbChorus, "&9 Reverb/Chorus...\tCtrl+9", nullptr, 0},
    separator,
    {MF_STRING, cmd::kDecrementPart, "&D Decrement Part\tCtrl+PgUp", nullptr, 0},
    {MF_STRING, cmd::kIncrementPart, "&I Increment Part\tCtrl+PgDn", nullptr, 0},
    separator,
    {MF_STRING, cmd::kRandomize, "Rando&mize...", nullptr, 0},
    separator,
    {MF_STRING | MF_GRAYED, cmd::kCopy, "&Copy\tCtrl+Ins", nullptr, 0},
};

constexpr MenuItemTemplate kSoundsItems[] = {
    {MF_STRING, cmd::kMultiPartLoad, "Multi-Part &Load...", nullptr, 0},
    {MF_STRING | MF_GRAYED, cmd::kMultiPartSave, "Multi-Part &Save...", nullptr, 0},
    {MF_STRING, cmd::kPatchLibrary, "&Patch Library...", nullptr, 0},
    separator,
    {MF_STRING, cmd::kMorph, "&Morph...", nullptr, 0},
};

// All items start without a check mark, so a setting that is on has to be checked after the menu
// is loaded.
constexpr MenuItemTemplate kSetupItems[] = {
    {MF_STRING, cmd::kDirectories, "&Directories...", nullptr, 0},
    {MF_STRING, cmd::kPackedPatchTransfer, "&Packed Patch Transfer", nullptr, 0},
    {MF_STRING, cmd::kModuleTiming, "Module &Timing...", nullptr, 0},
    {MF_STRING, cmd::kVerifyAfterSend, "&Verify after Send", nullptr, 0},
};

constexpr MenuItemTemplate kHelpItems[] = {
    {MF_STRING, cmd::kHelpIndex, "&Index...\tF1", nullptr, 0},
    {MF_STRING, cmd::kAbout, "&About...", nullptr, 0},
};

// Popups carry the ID 0 and point at their own list, whose count includes separators: File has 9
// entries, 8 commands and 1 line. The MIDI item has a command ID instead, so it can be found by
// that ID. Setup takes T as its mnemonic because Sounds already uses S.
constexpr MenuItemTemplate kBar[] = {
    {MF_POPUP, 0, "&File", kFileItems, std::size(kFileItems)},
    {MF_POPUP, 0, "&Edit", kEditItems, std::size(kEditItems)},
    {MF_POPUP, 0, "&Sounds", kSoundsItems, std::size(kSoundsItems)},
    {MF_STRING, cmd::kMidiMenu, "&MIDI", nullptr, 0},
    {MF_POPUP, 0, "Se&tup", kSetupItems, std::size(kSetupItems)},
    {MF_POPUP, 0, "&Help", kHelpItems, std::size(kHelpItems)},
};

constexpr MenuTemplate kSCMenu = {kBar, std::size(kBar)};

} // namespace

// The size is that of the small top structure; the item lists are reached through its pointers and
// stay valid for the whole run.
ResourceEntry mainMenuEntry() {
    return {ResourceKind::Menu, 0, "SCMenu", &kSCMenu, sizeof kSCMenu};
}

} // namespace resources
