/*
 * Stands in front of another transmission and keeps silenced Parts silent on the module. An entry
 * passes through silenced, which swaps in a zero if it is exactly one of the two silenced values
 * of a Part not heard; silenceReached then finds such values overwritten by a reset or a longer
 * entry, and zeros for them are sent afterwards. The zeros go to the module and not into the
 * patch, so a Part heard again gets its real values back.
 */
#include "muting_transmission.h"

#include <algorithm>

namespace explore {
namespace {

constexpr int kParamReceiveVolume = 62;
constexpr int kParamPartLevel = 74;
constexpr int kSilencedNumbers[] = {kParamReceiveVolume, kParamPartLevel};

// Static storage matters: entries hold views of this array, and sendEntry knows a silenced entry
// by its data pointer.
const std::uint8_t kSilence[] = {0};

// Each byte of an address counts 7 bits, so middle 1, low 127 gives 255 and middle 2, low 0 gives
// 256: addresses stay consecutive across that step.
std::uint32_t linear(gs::GsAddress address) {
    return (static_cast<std::uint32_t>(address.high) << 14) |
           (static_cast<std::uint32_t>(address.middle) << 7) | address.low;
}

gs::GsAddress addressOf(int number, int block) {
    // Built once, on the first call. The addresses come from a default patch, since the callers
    // have an entry at hand and no store.
    static gs::PatchStore layout = [] {
        gs::PatchStore store;
        gs::initPatchDefaults(store);
        return store;
    }();
    return gs::lookupParam(layout, number, block).address;
}

bool covers(const gs::EntryToSend& entry, gs::GsAddress address) {
    const std::uint32_t first = linear(entry.address);
    const std::uint32_t at = linear(address);
    return at >= first && at < first + entry.current.size();
}

bool isExactly(const gs::EntryToSend& entry, gs::GsAddress address) {
    return entry.current.size() == 1 && linear(entry.address) == linear(address);
}

} // namespace

std::array<bool, gs::kBlockCount> heardParts(const std::array<bool, gs::kBlockCount>& muted,
                                             const std::array<bool, gs::kBlockCount>& soloed) {
    const bool anySolo = std::ranges::any_of(soloed, [](bool s) { return s; });
    std::array<bool, gs::kBlockCount> heard{};
    for (std::size_t b = 0; b < heard.size(); ++b) {
        // Mute wins over solo: a Part both muted and soloed is not heard. With no solo at all,
        // each unmuted Part is.
        heard[b] = !muted[b] && (!anySolo || soloed[b]);
    }
    return heard;
}

void MutingTransmission::setHeard(int block, bool heard, gs::PatchStore& store) {
    // The flag is set before the sends, because they are filtered by it: a Part just muted sends
    // zeros, one heard again its values from store.
    heard_[static_cast<std::size_t>(block)] = heard;
    for (int number : kSilencedNumbers) {
        const gs::ParamEntry entry = gs::lookupParam(store, number, block);
        sendEditedEntry({store.deviceId, entry.address, entry.defaults, entry.current});
    }
}

bool MutingTransmission::allHeard() const {
    return std::ranges::all_of(heard_, [](bool h) { return h; });
}

gs::EntryToSend MutingTransmission::silenced(const gs::EntryToSend& entry) const {
    for (int block = 0; block < gs::kBlockCount; ++block) {
        if (heard(block)) {
            continue;
        }
        for (int number : kSilencedNumbers) {
            if (isExactly(entry, addressOf(number, block))) {
                return {entry.deviceId, entry.address, entry.defaults, kSilence};
            }
        }
    }
    return entry;
}

std::vector<gs::GsAddress> MutingTransmission::silenceReached(const gs::EntryToSend& entry,
                                                              bool isReset) const {
    std::vector<gs::GsAddress> reached;
    for (int block = 0; block < gs::kBlockCount; ++block) {
        for (int number : kSilencedNumbers) {
            const gs::GsAddress address = addressOf(number, block);
            // An exact match is left out because silenced has already turned that entry into a
            // zero.
            if (!heard(block) && !isExactly(entry, address) &&
                (isReset || covers(entry, address))) {
                reached.push_back(address);
            }
        }
    }
    return reached;
}

void MutingTransmission::sendEditedEntry(const gs::EntryToSend& entry) {
    module_->sendEditedEntry(silenced(entry));
    // The zeros follow the entry, since it would write over zeros sent before it.
    for (const gs::GsAddress& address : silenceReached(entry, false)) {
        module_->sendEditedEntry({entry.deviceId, address, kSilence, kSilence});
    }
}

void MutingTransmission::sendEntry(const gs::EntryToSend& entry, bool portHeld, bool isReset,
                                   bool force) {
    // silenced hands back either the entry's own view or kSilence, so comparing the data pointers
    // below tells whether it was swapped.
    const gs::EntryToSend out = silenced(entry);
    // A held Part's silence differs from its patch value even where the patch is at default.
    module_->sendEntry(out, portHeld, isReset, force || out.current.data() != entry.current.data());
    // Current and default bytes are the same view here, so force is what keeps a transmission such
    // as EngineTransmission from skipping the zero as unchanged.
    for (const gs::GsAddress& address : silenceReached(entry, isReset)) {
        module_->sendEntry({entry.deviceId, address, kSilence, kSilence}, portHeld, false, true);
    }
}

} // namespace explore
