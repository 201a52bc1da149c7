// Saving every shown top-level window as a PNG, for looking at a program's dialogs.
#pragma once

namespace platform {

// Active when the environment variable ZANDOR_SNAPSHOT_DIR names a folder.
void installWindowSnapshots();

} // namespace platform
