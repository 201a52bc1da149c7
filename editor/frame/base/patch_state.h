// The one patch of the program: the store, the values the pages show, where its changes go
// and the file it came from.
#pragma once

#include "gs/patch_history.h"
#include "gs/patch_midi.h"
#include "gs/patch_store.h"
#include "gs/value_table.h"

#include <cstdint>
#include <string>

namespace frame {

struct PatchState {
    gs::PatchStore patchStore;
    gs::ValueTable valueTable{};
    // Where the patch goes to MIDI; set by the start-up.
    gs::PatchMidi* patchMidi = nullptr;
    // After each whole-patch send, with the ports closed again; set by the start-up.
    void (*afterWholePatchSend)() = nullptr;
    // Windows besides the pages that show the patch follow it after every edit and every
    // restore; set by the start-up.
    void (*showPatchElsewhere)() = nullptr;
    // The current Part as a block index (0 is Part 10).
    int curPartBlock = 1;
    bool patchDirty = false;
    // The steps of Undo and Redo, and the patch as it was last loaded, cleared or saved:
    // undoing back to it makes the patch unchanged again.
    gs::PatchHistory history;
    gs::PatchStream savedPatch;
    std::string szCurPatchFile = "UNTITLED";
    // Set by the first MIDIEX copy of a run, so that its note is shown once.
    bool midiexNoteShown = false;
    // Whole-patch sends made: after each the module holds the patch as it then stood.
    unsigned wholePatchSends = 0;

    // What the dialog "MPL" shows and what it was given; reset at every multi-part load.
    std::string mplTitle;
    std::string mplRange;
    std::int32_t mplStartPart = -1;
    std::int32_t mplChannel = -1;
    bool mplMute = false;
};

PatchState& patchState();
// As a fresh program holds it.
void resetPatchState();

} // namespace frame
