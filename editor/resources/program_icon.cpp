// "SCIcon", the main window's icon, from the picture the build turns into bytes.
#include "frame_resources.h"

#include <cstddef>

namespace kzqmidi::art {
extern const unsigned char programIcon[];
extern const std::size_t programIconSize;
} // namespace kzqmidi::art

namespace resources {

ResourceEntry programIconEntry() {
    return {ResourceKind::Icon, 0, "SCIcon", kzqmidi::art::programIcon,
            kzqmidi::art::programIconSize};
}

} // namespace resources
