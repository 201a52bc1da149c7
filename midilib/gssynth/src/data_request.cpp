// The answer path of the synthesizer: data requests read its GS memory back.
#include "gsproto/gs_build.h"
#include "gsproto/gs_frame.h"
#include "gsproto/gs_parse.h"
#include "gssynth/gs_synth.h"
#include "synth_state.h"

#include <algorithm>

namespace gssynth {
namespace {

constexpr std::uint32_t kPageSize = 128;

// Reads the address as fields of seven bits: 0x100905 gives high 0x40 and mid 0x12, and so
// part[2]. The lowest field, here 5, is left to the caller as the offset in the page.
const GsMemory::Page* pageAt(const GsMemory& memory, std::uint32_t address) {
    const std::uint32_t high = address >> 14;
    const std::uint32_t mid = (address >> 7) & 0x7F;
    if (high != 0x40) {
        return nullptr;
    }
    if (mid == 0x00) {
        return &memory.system;
    }
    if (mid == 0x01) {
        return &memory.effects;
    }
    if ((mid & 0xF0) == 0x10) {
        return &memory.part[mid & 0x0F];
    }
    if ((mid & 0xF0) == 0x20) {
        return &memory.matrix[mid & 0x0F];
    }
    return nullptr;
}

} // namespace

std::vector<std::vector<std::uint8_t>>
GsSynth::answerDataRequest(std::span<const std::uint8_t> message) {
    std::vector<std::vector<std::uint8_t>> answers;
    // Rendering applies messages that change this memory, so it is kept out while the bytes are
    // read. Messages still waiting in the inbox do not show in the answer.
    std::lock_guard lock(mutex_);
    const auto request = gsproto::parseGsMessage(message);
    if (!request || request->command != gsproto::kDataRequest1 ||
        request->deviceId != state_->deviceId || !request->checksumGood) {
        return answers;
    }
    std::uint32_t address = gsproto::addressNumber(request->address);
    std::uint32_t left = gsproto::requestedSize(*request);
    while (left > 0) {
        // Stops at the page's end: 16 bytes from offset 120 become 8 here and 8 from the start of
        // the next page.
        const std::uint32_t inPage = std::min(left, kPageSize - (address & 0x7F));
        // An address without a page adds no answer, but the walk goes on, so pages after a gap are
        // still sent.
        if (const GsMemory::Page* page = pageAt(state_->memory, address)) {
            answers.push_back(
                gsproto::buildDataSet(state_->deviceId, gsproto::addressOf(address),
                                      std::span(*page).subspan(address & 0x7F, inPage)));
        }
        address += inPage;
        left -= inPage;
    }
    return answers;
}

} // namespace gssynth
