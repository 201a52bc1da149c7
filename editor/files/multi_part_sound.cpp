/*
 * Checks a multi-part sound held in memory and loads it into the patch. The bytes are a signature,
 * a count, as many further bytes as the count says, which the load skips, and then the values.
 * checkMultiPartSound finds the signature length, the count and the range of starts that the later
 * steps rely on. checkPlacement has to pass before selectTargetBlocks picks the blocks that
 * loadMultiPartValues fills.
 */
#include "multi_part_sound.h"

#include <algorithm>

namespace files {
namespace {

// The two signatures are 11 and 9 bytes long, so the place of the count byte depends on which one
// matched.
constexpr std::array<std::uint8_t, 11> kLongSignature = {'K', 'Z',  'Q', 'M', 'I', 'D',
                                                         'I', 0xFE, '0', '0', '2'};
constexpr std::array<std::uint8_t, 9> kShortSignature = {'K', 'Z', 'Q', 'S', 'C',
                                                         '1', 'M', 'P', 'S'};
// Channels 1 to 16 are stored as 0 to 15, so this value never equals a wanted channel.
constexpr std::uint8_t kReceiveOff = 16;

template <std::size_t N>
bool startsWith(std::span<const std::uint8_t> file, const std::array<std::uint8_t, N>& signature) {
    // The size is tested first because equal reads N bytes of the file without checking where it
    // ends.
    return file.size() >= N && std::equal(signature.begin(), signature.end(), file.begin());
}

int signatureLengthOf(std::span<const std::uint8_t> file) {
    if (startsWith(file, kLongSignature)) {
        return kLongSignature.size();
    }
    if (startsWith(file, kShortSignature)) {
        return kShortSignature.size();
    }
    return 0;
}

} // namespace

PartIsRhythm partTypesOf(gs::PatchStore& store) {
    PartIsRhythm rhythm{};
    for (int block = 0; block < gs::kBlockCount; ++block) {
        rhythm[block] = gs::lookupParam(store, gs::kParamPartType, block).current[0] != 0;
    }
    return rhythm;
}

MultiPartCheck checkMultiPartSound(std::span<const std::uint8_t> file,
                                   const PartIsRhythm& partIsRhythm) {
    MultiPartCheck check;
    check.signatureLength = signatureLengthOf(file);
    // A file that ends with its signature is refused here, as the next step reads the byte behind
    // it.
    if (check.signatureLength == 0 ||
        file.size() <= static_cast<std::size_t>(check.signatureLength)) {
        check.message = kMessageNotMultiPartFile;
        return check;
    }
    check.count = file[check.signatureLength];

    int tonal = 0;
    // Counts tone Parts downward from the last Part; the one that completes the count is the
    // highest start with enough room. With a rhythm Part only at 10, a count of 7 gives 9: Parts
    // 16 to 11 make six, 10 adds none and 9 is the seventh.
    for (int part = gs::kBlockCount; part >= 1 && check.highestStart == 0; --part) {
        tonal += partIsRhythm[gs::partToBlock(part)] ? 0 : 1;
        if (tonal == check.count) {
            check.highestStart = part;
        }
    }
    // A count of 0 needs its own test: if Part 16 is a rhythm Part, the loop matches at once and
    // sets highestStart to 16.
    if (check.count == 0 || check.highestStart == 0) {
        check.message = kMessageTooManyParts;
        return check;
    }
    check.lowestStart = 1;
    for (int part = 1; part <= gs::kBlockCount; ++part) {
        if (!partIsRhythm[gs::partToBlock(part)]) {
            check.lowestStart = part;
            break;
        }
    }
    const auto values = file.subspan(check.signatureLength + 1);
    if (!std::all_of(values.begin(), values.end(), [](std::uint8_t byte) { return byte < 0x80; })) {
        check.message = kMessageNotMultiPartFile;
    }
    return check;
}

int checkPlacement(const MultiPartCheck& check, long startPart, long channel,
                   const PartIsRhythm& partIsRhythm) {
    // Tested before partToBlock is called, so that only an existing Part number reaches it.
    if (startPart < check.lowestStart || startPart > check.highestStart) {
        return kMessageInvalidStart;
    }
    if (partIsRhythm[gs::partToBlock(static_cast<int>(startPart))]) {
        return kMessageRhythmStart;
    }
    if (channel < 1 || channel > 16) {
        return kMessageIllegalChannel;
    }
    return 0;
}

// Rhythm Parts are stepped over without being counted: start 9 and count 3, with a rhythm Part at
// 10, mark Parts 9, 11 and 12.
gs::PartSelection selectTargetBlocks(int startPart, int count, const PartIsRhythm& partIsRhythm) {
    gs::PartSelection targets{};
    int marked = 0;
    for (int part = startPart; part <= gs::kBlockCount && marked < count; ++part) {
        const int block = gs::partToBlock(part);
        if (!partIsRhythm[block]) {
            targets[block] = true;
            ++marked;
        }
    }
    return targets;
}

void loadMultiPartValues(gs::PatchStore& store, std::span<const std::uint8_t> file,
                         const MultiPartCheck& check, const gs::PartSelection& targets, int channel,
                         bool mute) {
    const std::size_t valuesStart = check.signatureLength + 1 + check.count;
    // subspan must not start beyond the end, so for a file shorter than its count implies min
    // leaves the reader an empty span.
    gs::MemoryReader reader(file.subspan(std::min(valuesStart, file.size())));
    gs::PatchOpIo io;
    io.reader = &reader;
    io.selection = targets;
    gs::patchOp(store, gs::PatchOp::ReadSelectedParts, gs::kAllParams, 0, io);

    const auto wanted = static_cast<std::uint8_t>(channel - 1);
    for (int block = 0; block < gs::kBlockCount; ++block) {
        std::uint8_t& receive = gs::lookupParam(store, gs::kParamReceiveChannel, block).current[0];
        // Muting comes before the assignment: a target already on the channel is switched off and
        // then put back, so only the other Parts stay off.
        if (mute && receive == wanted) {
            receive = kReceiveOff;
        }
        if (targets[block]) {
            receive = wanted;
        }
    }
}

} // namespace files
