// libFuzzer target: the .MPS checks and load on any bytes. The first two bytes choose which
// Parts are rhythm Parts, the third the Starting Part, the fourth the channel and the mute
// box; the rest is the file. A refused file or placement leaves the patch as it was; an
// accepted one changes only the chosen blocks' Part values and the receive channels, keeps
// every value 7-bit and puts exactly the sound's count of tone Parts on the channel.
#include "files/multi_part_sound.h"
#include "files/patch_file.h"
#include "fuzz_check.h"
#include "gs/param_numbers.h"

#include <span>
#include <vector>

namespace {

constexpr std::size_t kChoiceBytes = 4;
constexpr std::uint8_t kReceiveOff = 16;

gs::PatchStore rhythmPattern(std::uint8_t low, std::uint8_t high) {
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    for (int block = 0; block < gs::kBlockCount; ++block) {
        const bool rhythm = ((block < 8 ? low >> block : high >> (block - 8)) & 1) != 0;
        gs::lookupParam(store, gs::kParamPartType, block).current[0] = rhythm ? 1 : 0;
    }
    return store;
}

std::uint8_t receiveChannel(gs::PatchStore& store, int block) {
    return gs::lookupParam(store, gs::kParamReceiveChannel, block).current[0];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kChoiceBytes) {
        return 0;
    }
    const std::span<const std::uint8_t> file(data + kChoiceBytes, size - kChoiceBytes);
    gs::PatchStore store = rhythmPattern(data[0], data[1]);
    const std::vector<std::uint8_t> before = files::patchFileBytes(store);
    const files::PartIsRhythm rhythm = files::partTypesOf(store);

    const files::MultiPartCheck check = files::checkMultiPartSound(file, rhythm);
    const long startPart = data[2] % 18;
    const long channel = data[3] % 18;
    const bool mute = (data[3] & 0x80) != 0;
    if (check.message != 0 || files::checkPlacement(check, startPart, channel, rhythm) != 0) {
        FUZZ_CHECK(files::patchFileBytes(store) == before);
        return 0;
    }
    FUZZ_CHECK(check.signatureLength == 9 || check.signatureLength == 11);
    FUZZ_CHECK(check.count >= 1 && check.count <= gs::kBlockCount);
    FUZZ_CHECK(check.lowestStart >= 1 && check.lowestStart <= check.highestStart);
    FUZZ_CHECK(check.highestStart <= gs::kBlockCount);
    FUZZ_CHECK(!rhythm[gs::partToBlock(static_cast<int>(startPart))]);

    const gs::PartSelection targets =
        files::selectTargetBlocks(static_cast<int>(startPart), check.count, rhythm);
    int marked = 0;
    for (int block = 0; block < gs::kBlockCount; ++block) {
        FUZZ_CHECK(!targets[block] || !rhythm[block]);
        marked += targets[block] ? 1 : 0;
    }
    FUZZ_CHECK(marked == check.count);

    std::vector<std::uint8_t> channelsBefore;
    for (int block = 0; block < gs::kBlockCount; ++block) {
        channelsBefore.push_back(receiveChannel(store, block));
    }
    files::loadMultiPartValues(store, file, check, targets, static_cast<int>(channel), mute);
    const std::vector<std::uint8_t> after = files::patchFileBytes(store);
    FUZZ_CHECK(after.size() == before.size());
    for (const std::uint8_t byte :
         std::span<const std::uint8_t>(after).subspan(files::kPatchSignature.size())) {
        FUZZ_CHECK(byte < 0x80);
    }
    int onChannel = 0;
    for (int block = 0; block < gs::kBlockCount; ++block) {
        const std::uint8_t now = receiveChannel(store, block);
        if (targets[block]) {
            FUZZ_CHECK(now == channel - 1);
        } else if (mute && channelsBefore[block] == channel - 1) {
            FUZZ_CHECK(now == kReceiveOff);
        } else {
            FUZZ_CHECK(now == channelsBefore[block]);
        }
        onChannel += now == channel - 1 ? 1 : 0;
    }
    FUZZ_CHECK(!mute || onChannel == check.count);

    // Globals and the blocks that were not chosen keep their values, receive channels
    // aside.
    gs::PatchStore untouched = rhythmPattern(data[0], data[1]);
    for (int block = 0; block < gs::kBlockCount; ++block) {
        if (!targets[block]) {
            gs::lookupParam(untouched, gs::kParamReceiveChannel, block).current[0] =
                receiveChannel(store, block);
            FUZZ_CHECK(untouched.parts[block] == store.parts[block]);
        }
    }
    for (std::size_t i = 0; i < store.system.size(); ++i) {
        FUZZ_CHECK(std::equal(store.system[i].current.begin(), store.system[i].current.end(),
                              untouched.system[i].current.begin()));
    }
    return 0;
}
