// "Accelerators" in its stored order. The Ctrl+digit page keys are not here: the main loop's
// page-key hook makes them.
#include "frame_resources.h"
#include "platform/keyboard.h"
#include "platform/menus.h"

#include <iterator>

namespace resources {
namespace {

constexpr ACCEL kRows[] = {
    {FVIRTKEY, VK_F1, 1825},
    {FVIRTKEY | FCONTROL, VK_NEXT, 2323},
    {FVIRTKEY | FCONTROL, VK_PRIOR, 2322},
    {0, 20, 1279}, // Ctrl+T
    {0, 16, 1277}, // Ctrl+P
    {0, 6, 1276},  // Ctrl+F
    {0, 18, 1278}, // Ctrl+R
    {0, 12, 1280}, // Ctrl+L
    {0, 15, 1226}, // Ctrl+O
    {0, 19, 1227}, // Ctrl+S
    {0, 26, 1247}, // Ctrl+Z
    {0, 25, 1248}, // Ctrl+Y
};

constexpr AcceleratorTable kAccelerators = {kRows, std::size(kRows)};

} // namespace

ResourceEntry acceleratorsEntry() {
    return {ResourceKind::Accelerators, 0, "Accelerators", &kAccelerators, sizeof kAccelerators};
}

} // namespace resources
