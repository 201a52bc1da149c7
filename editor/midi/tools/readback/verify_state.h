// The Verify Module window while it is open, and what the last Verify found.
#pragma once

#include "gs/entry_order.h"
#include "gs/patch_store.h"
#include "platform/types.h"

#include <vector>

namespace midi {

struct VerifyState {
    HWND window = nullptr;
    // The patch as the module holds it, and the entries where it differs from the current
    // patch, in stream order.
    gs::PatchStore module;
    std::vector<gs::EntryKey> differences;
};

VerifyState& verifyState();
// As a fresh program holds it.
void resetVerifyState();

} // namespace midi
