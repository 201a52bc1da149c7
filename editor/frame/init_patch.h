// The last step of the start-up: the patch at its defaults, the main window shown, the first
// page opened and the patch sent.
#pragma once

namespace frame {

bool initPatch();

} // namespace frame
