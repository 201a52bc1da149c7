// libFuzzer target: the Patch Library's summary of a set-up file, the first byte choosing
// the kind (.SCD, .SYX, .MID, .MPS) and the rest being the file. A file is damaged exactly
// when Use would refuse it, with a reason and nothing else shown; a sound one names each
// Part at most once, in order, and its reverb and chorus; only a MIDI file may hold no
// set-up; and a refused file leaves the patch it was tried on as it was.
#include "fuzz_check.h"
#include "gs/patch_difference.h"
#include "library/patch_summary.h"
#include "library/set_up_patch.h"

#include <string>
#include <vector>

namespace {

// "1 Piano 1, 2 Fretless Bass": Part numbers rising, each with a name.
bool partsInOrder(const std::string& parts) {
    int previous = 0;
    std::size_t at = 0;
    while (at < parts.size()) {
        const std::size_t end = std::min(parts.find(", ", at), parts.size());
        const std::string item = parts.substr(at, end - at);
        const std::size_t space = item.find(' ');
        if (space == std::string::npos || space == 0 || space + 1 >= item.size()) {
            return false;
        }
        const int part = std::stoi(item.substr(0, space));
        if (part <= previous || part > 16) {
            return false;
        }
        previous = part;
        at = end + 2;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto kind = static_cast<library::SetUpKind>(data[0] % 4);
    // The file in a block of its own size, so that any read past it is caught.
    const std::vector<std::uint8_t> file(data + 1, data + size);
    const library::PatchSummary summary = library::summarizeSetUp(kind, file);

    gs::PatchStore patch = library::defaultPatch();
    const int refusal = library::applySetUp(kind, file, patch);
    FUZZ_CHECK(summary.damaged == (refusal != 0));
    if (refusal != 0) {
        FUZZ_CHECK(gs::differingEntries(library::defaultPatch(), patch).empty());
    }
    FUZZ_CHECK(summary.holdsSetUp || kind == library::SetUpKind::MidiFile);
    if (summary.damaged) {
        FUZZ_CHECK(!summary.reason.empty() && summary.parts.empty() && summary.effects.empty());
        return 0;
    }
    FUZZ_CHECK(summary.reason.empty());
    FUZZ_CHECK(partsInOrder(summary.parts));
    const std::size_t comma = summary.effects.find(", ");
    FUZZ_CHECK(comma != std::string::npos && comma > 0 && comma + 2 < summary.effects.size());
    return 0;
}
