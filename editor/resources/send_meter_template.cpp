// "SendingPatch": the count and the bar of a long whole-patch send.
#include "frame_resources.h"
#include "pages/send_meter.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <iterator>

namespace resources {
namespace {

// The bar starts with width 0 and grows only when code resizes it. It sits one unit inside the
// frame: the frame spans x 8 to 168 and y 22 to 32, which leaves the bar 158 units of width and
// its full height of 8.
constexpr DialogControl kSendMeterControls[] = {
    {ControlKind::Static, pages::kSendCountId, "", 8, 8, 160, 8, SS_CENTER, nullptr},
    {ControlKind::Static, pages::kSendBarFrameId, "", 8, 22, 160, 10, SS_BLACKFRAME, nullptr},
    {ControlKind::Static, pages::kSendBarId, "", 9, 23, 0, 8, SS_GRAYRECT, nullptr},
};

// Without WS_SYSMENU the caption has no close box, and there is no button either, so the code that
// opens this dialog must also close it.
constexpr DialogTemplate kSendMeter = {"Sending Patch",
                                       0,
                                       0,
                                       176,
                                       40,
                                       WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                                       8,
                                       "MS Sans Serif",
                                       nullptr,
                                       nullptr,
                                       kSendMeterControls,
                                       std::size(kSendMeterControls)};

} // namespace

ResourceEntry sendMeterEntry() {
    return {ResourceKind::Dialog, 0, "SendingPatch", &kSendMeter, sizeof kSendMeter};
}

} // namespace resources
