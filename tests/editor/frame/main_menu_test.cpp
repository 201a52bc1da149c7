// The menu bar and the accelerators as the main window holds them after start-up.
#include "editor_fixture.h"
#include "frame/base/frame_state.h"
#include "platform/menus.h"

namespace {

// One line per item: its text (or "-" for a separator), " =id", and " grayed" when it is.
std::vector<std::string> describe(HMENU menu) {
    std::vector<std::string> lines;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // Items are looked up by position throughout, since a separator has no id of its own to
        // ask for and the order of the lines is part of what the test compares.
        const UINT state = static_cast<UINT>(GetMenuState(menu, i, MF_BYPOSITION));
        if (state & MF_SEPARATOR) {
            lines.push_back("-");
            continue;
        }
        char text[64] = {};
        GetMenuString(menu, i, text, sizeof text, MF_BYPOSITION);
        std::string line = text;
        // An item that opens a popup gives no line of its own. Its text becomes the prefix of each
        // line found inside, so "&New" under "&File" comes out as "&File > &New =1225". The
        // popup's own gray state is therefore not reported.
        if (HMENU popup = GetSubMenu(menu, i)) {
            for (const std::string& item : describe(popup)) {
                lines.push_back(line + " > " + item);
            }
            continue;
        }
        line += " =" + std::to_string(GetMenuItemID(menu, i));
        if (state & MF_GRAYED) {
            line += " grayed";
        }
        lines.push_back(line);
    }
    return lines;
}

// Compares the whole bar at once, so a changed text, id, order or gray state fails the test. No
// popup has been opened at this point: the states are those held right after start-up. "&MIDI" has
// an id because it is a plain command on the bar without a popup.
TEST_F(EditorTest, MenuBarIsTheTemplatesWithTheNeverEnabledItemsGrayed) {
    ASSERT_TRUE(startEditor());
    const std::vector<std::string> expected = {
        "&File > &New =1225",
        "&File > &Open...\tCtrl+O =1226",
        "&File > &Save\tCtrl+S =1227",
        "&File > Save &As... =1228",
        "&File > &Import... =1230",
        "&File > &Export MIDI File... =1231",
        "&File > &Put Set-up into Song... =1232",
        "&File > -",
        "&File > E&xit =1229",
        "&Edit > &Undo\tCtrl+Z =1247",
        "&Edit > R&edo\tCtrl+Y =1248",
        "&Edit > -",
        "&Edit > &Reset to Current =1245",
        "&Edit > Re&name... =2225 grayed",
        "&Edit > -",
        "&Edit > &1 Basic Part Settings #1...\tCtrl+1 =2247",
        "&Edit > &2 Basic Part Settings #2...\tCtrl+2 =2248",
        "&Edit > &3 Tone/Rhythm/Voice Reserve...\tCtrl+3 =2249",
        "&Edit > &4 Scale Tuning / Rx Flags...\tCtrl+4 =2250",
        "&Edit > &5 Modulation / Pitch Bend...\tCtrl+5 =2251",
        "&Edit > &6 Aftertouch...\tCtrl+6 =2252",
        "&Edit > &7 Continuous Controllers...\tCtrl+7 =2253",
        "&Edit > -",
        "&Edit > &8 Master...\tCtrl+8 =2245",
        "&Edit > &9 Reverb/Chorus...\tCtrl+9 =2246",
        "&Edit > -",
        "&Edit > &D Decrement Part\tCtrl+PgUp =2322",
        "&Edit > &I Increment Part\tCtrl+PgDn =2323",
        "&Edit > -",
        "&Edit > Rando&mize... =2254",
        "&Edit > -",
        "&Edit > &Copy\tCtrl+Ins =1246 grayed",
        "&Sounds > Multi-Part &Load... =2234",
        "&Sounds > Multi-Part &Save... =2235 grayed",
        "&Sounds > &Patch Library... =2237",
        "&Sounds > -",
        "&Sounds > &Morph... =2236",
        "&MIDI =1275 grayed",
        "Se&tup > &Directories... =1725",
        "Se&tup > &Packed Patch Transfer =1728",
        "Se&tup > Module &Timing... =1729",
        "Se&tup > &Verify after Send =1730",
        "&Help > &Index...\tF1 =1825",
        "&Help > &About... =1826",
    };
    EXPECT_EQ(describe(frame::frameState().hMenuMain), expected);
}

// The order matters because Windows takes the first entry that matches a key.
TEST_F(EditorTest, AcceleratorsKeepTheirStoredOrder) {
    HACCEL table = LoadAccelerators(GetModuleHandle(nullptr), "Accelerators");
    // The loop below reads through the pointer, so a failed load has to end the test here.
    ASSERT_NE(table, nullptr);
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < table->count; ++i) {
        const ACCEL& row = table->entries[i];
        rows.push_back(std::to_string(row.fVirt) + ":" + std::to_string(row.key) + ">" +
                       std::to_string(row.cmd));
    }
    // Each row reads flags:key>command. Flags 9 are FVIRTKEY with FCONTROL, so "9:34>2323" is
    // Ctrl+PgDn for Increment Part; flags 0 mean a character code, so "0:15>1226" is Ctrl+O for
    // Open. The Ctrl+digit keys named in the menu texts have no row in this table.
    const std::vector<std::string> expected = {
        "1:112>1825", "9:34>2323", "9:33>2322", "0:20>1279", "0:16>1277", "0:6>1276",
        "0:18>1278",  "0:12>1280", "0:15>1226", "0:19>1227", "0:26>1247", "0:25>1248",
    };
    EXPECT_EQ(rows, expected);
}

} // namespace
