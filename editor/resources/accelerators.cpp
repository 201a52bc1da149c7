// "Accelerators" in its stored order. The Ctrl+digit page keys are not here: the main loop's
// page-key hook makes them.
#include "frame/base/command_ids.h"
#include "frame_resources.h"
#include "platform/keyboard.h"
#include "platform/menus.h"

#include <iterator>

namespace resources {
namespace {

constexpr ACCEL kRows[] = {
    {FVIRTKEY, VK_F1, cmd::kHelpIndex},
    {FVIRTKEY | FCONTROL, VK_NEXT, cmd::kIncrementPart},
    {FVIRTKEY | FCONTROL, VK_PRIOR, cmd::kDecrementPart},
    {0, 20, cmd::kThru},        // Ctrl+T
    {0, 16, cmd::kPlayPause},   // Ctrl+P
    {0, 6, cmd::kLoadMidiFile}, // Ctrl+F
    {0, 18, cmd::kRewind},      // Ctrl+R
    {0, 12, cmd::kLocal},       // Ctrl+L
    {0, 15, cmd::kOpen},        // Ctrl+O
    {0, 19, cmd::kSave},        // Ctrl+S
    {0, 26, cmd::kUndo},        // Ctrl+Z
    {0, 25, cmd::kRedo},        // Ctrl+Y
};

constexpr AcceleratorTable kAccelerators = {kRows, std::size(kRows)};

} // namespace

ResourceEntry acceleratorsEntry() {
    return {ResourceKind::Accelerators, 0, "Accelerators", &kAccelerators, sizeof kAccelerators};
}

} // namespace resources
