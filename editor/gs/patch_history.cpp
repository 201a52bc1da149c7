/*
 * Keeps whole patch streams in a list with a position, so undo and redo only move the position and
 * hand back a stream. recordStep either overwrites the newest state, while a gesture goes on, or
 * cuts off the redo states and appends. states and kinds must keep equal length, as one position
 * indexes both.
 */
#include "patch_history.h"

namespace gs {
namespace {

// Only the newest state may be overwritten, and it needs one before it to compare with.
bool continuesGesture(const PatchHistory& history, const std::optional<GestureKey>& gesture) {
    return gesture && history.openGesture && history.openGesture->number == gesture->number &&
           history.openGesture->block == gesture->block && history.position > 0 &&
           history.position + 1 == history.states.size() &&
           history.kinds[history.position] == StepKind::Parameter;
}

} // namespace

void startHistory(PatchHistory& history, const PatchStream& stream) {
    history.states = {stream};
    // Fills slot 0, which has no step before it; undo and redo never read this kind.
    history.kinds = {StepKind::WholePatch};
    history.position = 0;
    history.openGesture.reset();
}

void recordStep(PatchHistory& history, StepKind kind, const PatchStream& stream,
                std::optional<GestureKey> gesture) {
    if (history.states.empty()) {
        startHistory(history, stream);
        return;
    }
    if (kind == StepKind::Parameter && continuesGesture(history, gesture)) {
        history.states[history.position] = stream;
        // A drag that ends where it began leaves nothing to undo.
        if (history.states[history.position - 1] == stream) {
            history.states.pop_back();
            history.kinds.pop_back();
            --history.position;
            history.openGesture.reset();
        }
        return;
    }
    // An unchanged patch returns before the resize below, so the redo steps survive.
    if (history.states[history.position] == stream) {
        history.openGesture.reset();
        return;
    }
    history.openGesture = kind == StepKind::Parameter ? gesture : std::nullopt;
    history.states.resize(history.position + 1);
    history.kinds.resize(history.position + 1);
    history.states.push_back(stream);
    history.kinds.push_back(kind);
    ++history.position;
    // 200 steps need 201 states. Dropping the oldest shifts the indices, so position follows.
    if (history.states.size() > kHistoryDepth + 1) {
        history.states.erase(history.states.begin());
        history.kinds.erase(history.kinds.begin());
        --history.position;
    }
}

void endGesture(PatchHistory& history) {
    history.openGesture.reset();
}

bool canUndo(const PatchHistory& history) {
    return history.position > 0;
}

bool canRedo(const PatchHistory& history) {
    return history.position + 1 < history.states.size();
}

std::optional<StepToRestore> undoStep(PatchHistory& history) {
    endGesture(history);
    if (!canUndo(history)) {
        return std::nullopt;
    }
    // Read before moving, since the kind belongs to the state being left; redoStep reads it after
    // moving. The returned pointer looks into states and may dangle after the next recordStep.
    const StepKind kind = history.kinds[history.position];
    --history.position;
    return StepToRestore{kind, &history.states[history.position]};
}

std::optional<StepToRestore> redoStep(PatchHistory& history) {
    endGesture(history);
    if (!canRedo(history)) {
        return std::nullopt;
    }
    ++history.position;
    return StepToRestore{history.kinds[history.position], &history.states[history.position]};
}

} // namespace gs
