// Bringing the module to the patch after the patch was replaced as a whole: the start-up
// initialisation, the after-change steps and the whole-patch send.
#pragma once

namespace pages {

// The last step of start-up; returns 1.
int initPatch();
// After New, Open, Import or a multi-part load; one step of Undo.
void patchChanged();
// The open page shows the patch as it stands, after it was sent whole when asked.
void showRestoredPatch(bool sendWholePatch);
// Sends the GS reset and every entry that differs from its default, with the port held.
void sendPatch();

} // namespace pages
