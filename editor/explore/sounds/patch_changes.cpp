/*
 * Works out which entries carry a module from one patch to another and hands them to a
 * transmission. The differences between two stores are widened by the values that follow a changed
 * reverb or chorus macro, then sent from the target store in stream order. A caller that sends one
 * entry at a time records it in its own copy of the module's state and then calls
 * forgetMacroValues; otherwise values the macro overwrote would pass for unchanged.
 */
#include "patch_changes.h"

#include "gs/patch_difference.h"

#include <algorithm>

namespace explore {
namespace {

constexpr int kReverbMacro = 30;
constexpr int kLastReverbValue = 36;
constexpr int kChorusMacro = 38;
constexpr int kLastChorusValue = 45;

struct MacroRun {
    int macro;
    int lastValue;
};
constexpr MacroRun kMacroRuns[] = {{kReverbMacro, kLastReverbValue},
                                   {kChorusMacro, kLastChorusValue}};

// The macro itself answers false, since its own difference already lists it: with 30 changed, 31
// to 36 answer true.
bool setByChangedMacro(const std::vector<int>& changedMacros, gs::EntryKey key) {
    return std::ranges::any_of(kMacroRuns, [&](const MacroRun& run) {
        return key.number > run.macro && key.number <= run.lastValue &&
               std::ranges::find(changedMacros, run.macro) != changedMacros.end();
    });
}

} // namespace

std::vector<gs::EntryKey> entriesToSend(const gs::PatchStore& from, const gs::PatchStore& to) {
    const std::vector<gs::EntryKey> differing = gs::differingEntries(from, to);
    std::vector<int> changedMacros;
    for (const MacroRun& run : kMacroRuns) {
        if (std::ranges::any_of(differing, [&](gs::EntryKey d) { return d.number == run.macro; })) {
            changedMacros.push_back(run.macro);
        }
    }
    // Both walk the stream in its order.
    std::vector<gs::EntryKey> keys;
    // A merge with one cursor: `next` moves on only at a match, so a differing entry out of stream
    // order would hold it there and the later differences would be lost.
    auto next = differing.begin();
    for (const gs::EntryKey& key : gs::entriesInStreamOrder()) {
        const bool differs =
            next != differing.end() && next->number == key.number && next->block == key.block;
        if (differs) {
            ++next;
        }
        if (differs || setByChangedMacro(changedMacros, key)) {
            keys.push_back(key);
        }
    }
    return keys;
}

void forgetMacroValues(gs::PatchStore& module, gs::EntryKey sent) {
    constexpr std::uint8_t kUnknown = 0xFF;
    for (const MacroRun& run : kMacroRuns) {
        if (sent.number != run.macro) {
            continue;
        }
        for (int number = run.macro + 1; number <= run.lastValue; ++number) {
            // `current` writes through into `module`. Block 0 serves because these values belong
            // to the whole patch.
            const gs::ParamEntry entry = gs::lookupParam(module, number, 0);
            std::ranges::fill(entry.current, kUnknown);
        }
    }
}

void sendStoreEntry(gs::PatchStore& store, gs::EntryKey key, gs::Transmission& transmission,
                    bool portHeld) {
    const gs::ParamEntry entry = gs::lookupParam(store, key.number, key.block);
    const gs::EntryToSend toSend{store.deviceId, entry.address, entry.defaults, entry.current};
    if (portHeld) {
        // Ports held, not a reset, forced.
        transmission.sendEntry(toSend, true, false, true);
    } else {
        transmission.sendEditedEntry(toSend);
    }
}

int sendChanges(const gs::PatchStore& from, gs::PatchStore& to, gs::Transmission& transmission,
                bool portHeld) {
    const std::vector<gs::EntryKey> keys = entriesToSend(from, to);
    for (const gs::EntryKey& key : keys) {
        sendStoreEntry(to, key, transmission, portHeld);
    }
    return static_cast<int>(keys.size());
}

} // namespace explore
