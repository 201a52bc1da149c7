// The Mixer window: a strip per Part with its tone, its channel, its Part Level and Pan
// (edits of the patch, as the pages make them) and Mute and Solo, which change only what
// is heard.
#pragma once

#include "platform/types.h"

namespace explore {

// A strip's controls, by column.
enum class MixerColumn {
    Part,
    Tone,
    Channel,
    LevelBar,
    LevelValue,
    PanBar,
    PanValue,
    Mute,
    Solo,
};
inline constexpr int kMixerColumnCount = 9;
inline constexpr int kMixerIdBase = 1000;

constexpr int mixerControlId(int block, MixerColumn column) {
    return kMixerIdBase + block * 10 + static_cast<int>(column);
}

// Command "Mi&xer...": opens the window, or brings it to the front.
LRESULT mixerCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
// Closes the window; every Part is heard again.
void closeMixer();
// The strips show the patch as it stands.
void mixerFollowPatch();

extern "C" BOOL FPMIXER(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace explore
