// The steps of Undo and Redo: the patch stream after every step, and what kind of step led
// there. One edit gesture (a held scroll arrow, a drag) grows one step while it lasts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace gs {

using PatchStream = std::vector<std::uint8_t>;

enum class StepKind {
    Parameter,  // one edit: restored by sending the entries it changed
    WholePatch, // New, Open, Import, a multi-part load, a read from the module
};

// Steps kept; older ones are forgotten.
constexpr std::size_t kHistoryDepth = 200;

struct GestureKey {
    int number;
    int block;
};

struct PatchHistory {
    std::vector<PatchStream> states; // states[position] is the patch as it stands
    std::vector<StepKind> kinds;     // kinds[i]: the step from states[i - 1] to states[i]
    std::size_t position = 0;
    std::optional<GestureKey> openGesture; // an edit gesture that is still going on
};

// Forgets every step; `stream` is the patch as it stands.
void startHistory(PatchHistory& history, const PatchStream& stream);

// After a change that left the patch as `stream`. A parameter change with `gesture` that
// matches the open gesture grows the step that gesture began; a step that changed nothing
// is no step.
void recordStep(PatchHistory& history, StepKind kind, const PatchStream& stream,
                std::optional<GestureKey> gesture = std::nullopt);

// The gesture has ended; the next change is a step of its own.
void endGesture(PatchHistory& history);

bool canUndo(const PatchHistory& history);
bool canRedo(const PatchHistory& history);

struct StepToRestore {
    StepKind kind;
    const PatchStream* stream;
};

// Moves one step back or forward; the stream to restore and the kind of the step undone or
// redone. None when there is no such step.
std::optional<StepToRestore> undoStep(PatchHistory& history);
std::optional<StepToRestore> redoStep(PatchHistory& history);

} // namespace gs
