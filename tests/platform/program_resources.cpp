// The test program's own resources; the library defines some of the same numbers and names
// with other contents, so a lookup through the wrong module shows.
#include "dib_builder.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/resources.h"

#include <cstring>
#include <vector>

namespace {

const char programText[] = "Text of the program";
const char onlyInProgram[] = "Only the program has this";

// The bytes are built on the first call and then stay in place, so the table can keep a pointer
// into them.
const std::vector<unsigned char>& programBitmap() {
    static const std::vector<unsigned char> bytes = testdib::fourBit(1, 1, {0});
    return bytes;
}

// The label stands right before the edit field because its & key moves the focus to the control
// that follows.
const DialogControl smallControls[] = {
    {ControlKind::Static, 100, "&Name", 4, 4, 40, 8, SS_LEFT, nullptr},
    {ControlKind::Edit, 101, "", 4, 14, 60, 12, WS_BORDER | WS_TABSTOP, nullptr},
};
const DialogTemplate smallDialog{"Small",
                                 0,
                                 0,
                                 80,
                                 40,
                                 WS_CAPTION,
                                 8,
                                 "MS Sans Serif",
                                 nullptr,
                                 nullptr,
                                 smallControls,
                                 std::size(smallControls)};

// What follows the tab is only text; the key itself works through the accelerator table, where 19,
// the character that Ctrl+S gives, maps to the same 1227.
const MenuItemTemplate fileItems[] = {
    {MF_STRING, 1225, "&New", nullptr, 0},
    {MF_STRING, 1227, "&Save\tCtrl+S", nullptr, 0},
    {MF_SEPARATOR, 0, nullptr, nullptr, 0},
    {MF_STRING, 1229, "E&xit", nullptr, 0},
};
const MenuItemTemplate barItems[] = {
    {MF_POPUP, 0, "&File", fileItems, std::size(fileItems)},
    {MF_STRING, 1275, "&MIDI", nullptr, 0},
};
const MenuTemplate mainMenu{barItems, std::size(barItems)};

// Rows with FVIRTKEY hold a virtual key code, the others a character code.
const ACCEL acceleratorRows[] = {
    {FVIRTKEY, 0x70, 1825},
    {FVIRTKEY | FCONTROL, 0x22, 2323},
    {0, 15, 1226},
    {0, 19, 1227},
};
const AcceleratorTable accelerators{acceleratorRows, std::size(acceleratorRows)};

} // namespace

// C linkage gives the function a plain name that can be looked up in a module. Entries go either
// by number, with a null name, or by name, with the number 0; string sizes leave out the
// terminator. The table and its entries are static, since the caller receives only a pointer.
extern "C" const ResourceTable* ModuleResources() {
    static const ResourceEntry entries[] = {
        {ResourceKind::String, 1002, nullptr, programText, std::strlen(programText)},
        {ResourceKind::String, 7, nullptr, onlyInProgram, std::strlen(onlyInProgram)},
        {ResourceKind::Bitmap, 998, nullptr, programBitmap().data(), programBitmap().size()},
        {ResourceKind::Dialog, 0, "SmallDialog", &smallDialog, sizeof smallDialog},
        {ResourceKind::Menu, 0, "SCMenu", &mainMenu, sizeof mainMenu},
        {ResourceKind::Accelerators, 0, "Accelerators", &accelerators, sizeof accelerators},
    };
    static const ResourceTable table{entries, std::size(entries)};
    return &table;
}
