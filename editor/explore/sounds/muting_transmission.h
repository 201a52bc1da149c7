// What is heard of the patch, apart from the patch: a Part that is muted (or not among the
// soloed ones) is held silent on the module by its Part Level at 0 and its Volume receive
// switch off, so that neither an edit nor a song's volume controller lifts the silence. The
// patch keeps its own values; hearing the Part again sends them.
#pragma once

#include "gs/patch_midi.h"
#include "gs/patch_store.h"

#include <array>
#include <vector>

namespace explore {

// Heard unless muted, and when any Part is soloed only the soloed ones that are not muted.
std::array<bool, gs::kBlockCount> heardParts(const std::array<bool, gs::kBlockCount>& muted,
                                             const std::array<bool, gs::kBlockCount>& soloed);

// Stands between the patch and the transmission to the module while the Mixer is open.
class MutingTransmission final : public gs::PatchMidi {
public:
    explicit MutingTransmission(gs::PatchMidi& module) : module_(&module) {}

    // Sends what makes the module hear `block`, or hold it silent; the values come from
    // `store`, the patch.
    void setHeard(int block, bool heard, gs::PatchStore& store);
    bool heard(int block) const { return heard_[static_cast<std::size_t>(block)]; }
    bool allHeard() const;

    void sendEditedEntry(const gs::EntryToSend& entry) override;
    void sendEntry(const gs::EntryToSend& entry, bool portHeld, bool isReset, bool force) override;
    void runBegins(std::function<void()> inPause) override { module_->runBegins(inPause); }
    void runEnds() override { module_->runEnds(); }
    bool midiEnabled() override { return module_->midiEnabled(); }
    bool openMidiPorts() override { return module_->openMidiPorts(); }
    void closeMidiPorts() override { module_->closeMidiPorts(); }

private:
    // The entry's bytes, or silence when it is a held Part's level or volume switch.
    gs::EntryToSend silenced(const gs::EntryToSend& entry) const;
    // A reset, or a message of many bytes, lifts the silence of the held Parts it reaches:
    // their addresses, to be silenced again after it.
    std::vector<gs::GsAddress> silenceReached(const gs::EntryToSend& entry, bool isReset) const;

    gs::PatchMidi* module_;
    std::array<bool, gs::kBlockCount> heard_ = [] {
        std::array<bool, gs::kBlockCount> all{};
        all.fill(true);
        return all;
    }();
};

} // namespace explore
