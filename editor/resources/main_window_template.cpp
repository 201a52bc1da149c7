// "DlgMain": the toolbar over a row of sixteen Part buttons in groups of four.
#include "frame_resources.h"
#include "kzqmidi/toolbar.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "resource_ids.h"

#include <array>

namespace resources {
namespace {

// Steps of 12 within a group and 16 between groups: 39 to 55 is the first wider one. With buttons
// 10 wide, that leaves gaps of 2 and 6.
constexpr std::array<short, 16> kPartButtonX = {3,   15,  27,  39,  55,  67,  79,  91,
                                                107, 119, 131, 143, 159, 171, 183, 195};
constexpr std::array<const char*, 16> kPartNumbers = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"};

// The 34 places are the toolbar at 0, the buttons at 1 to 16, the "Part" caption at 17 and the
// numbers at 18 to 33. Another control needs a larger array and shifted indexes.
constexpr std::array<DialogControl, 34> buildControls() {
    std::array<DialogControl, 34> controls{};
    controls[0] = {ControlKind::Custom, kToolBarId, "", 0, 0, 1, 1, 0, TOOLBAR_CLASS_NAME};
    for (int i = 0; i < 16; ++i) {
        // Identifiers run on from kFirstPartButtonId, so identifier minus base gives the part
        // counted from 0. BS_RADIOBUTTON does not check itself on a click; the program has to move
        // the mark.
        controls[1 + i] = {ControlKind::Button,
                           kFirstPartButtonId + i,
                           "",
                           kPartButtonX[i],
                           20,
                           10,
                           12,
                           BS_RADIOBUTTON,
                           nullptr};
    }
    controls[17] = {ControlKind::Static, -1, "Part", 93, 14, 19, 9, SS_CENTER, nullptr};
    for (int i = 0; i < 16; ++i) {
        // The number sits 2 units left of its button; the last one starts at 193 and ends at 203,
        // just inside the width of 204.
        controls[18 + i] = {ControlKind::Static,
                            -1,
                            kPartNumbers[i],
                            static_cast<short>(kPartButtonX[i] - 2),
                            31,
                            10,
                            8,
                            SS_CENTER,
                            nullptr};
    }
    return controls;
}

// Being constexpr, the table is built during compilation, and an index beyond the array would stop
// the build.
constexpr std::array<DialogControl, 34> kControls = buildControls();

// There is neither a sizing border nor a maximize box, so the user cannot resize the window.
constexpr DialogTemplate kDlgMain = {"Zandor!",
                                     0,
                                     0,
                                     204,
                                     40,
                                     WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                     10,
                                     "MS Sans Serif",
                                     "SCMenu",
                                     "Zandor!",
                                     kControls.data(),
                                     kControls.size()};

} // namespace

ResourceEntry mainWindowEntry() {
    return {ResourceKind::Dialog, 0, "DlgMain", &kDlgMain, sizeof kDlgMain};
}

} // namespace resources
