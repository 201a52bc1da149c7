// The answer path of the synthesizer: data requests read its GS memory back.
#include "gssynth/gs_synth.h"
#include "synth_state.h"

#include <algorithm>

namespace gssynth {
namespace {

// Five bytes of header, three of address, three of size, the checksum and the closing 0xF7.
constexpr std::size_t kRequestSize = 13;
constexpr std::uint32_t kPageSize = 128;

// Chosen so that the bytes and the checksum add up to a multiple of 128: a sum of 114 gives 14,
// and a sum of 128 gives 0.
std::uint8_t checksum(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (std::uint8_t byte : bytes) {
        sum += byte;
    }
    return static_cast<std::uint8_t>((0u - sum) & 0x7F);
}

// Expects the address packed with seven bits to each byte, as answerDataRequest builds it. Null
// means that no memory lies there.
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

std::vector<std::uint8_t> dataSet(std::uint8_t deviceId, std::uint32_t address,
                                  std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> message = {0xF0,
                                         0x41,
                                         deviceId,
                                         0x42,
                                         0x12,
                                         static_cast<std::uint8_t>(address >> 14),
                                         static_cast<std::uint8_t>((address >> 7) & 0x7F),
                                         static_cast<std::uint8_t>(address & 0x7F)};
    message.insert(message.end(), data.begin(), data.end());
    // Covers the address and the data but not the header, and must be taken before the closing
    // 0xF7 is added.
    message.push_back(checksum(std::span(message).subspan(5)));
    message.push_back(0xF7);
    return message;
}

} // namespace

std::vector<std::vector<std::uint8_t>>
GsSynth::answerDataRequest(std::span<const std::uint8_t> message) {
    std::vector<std::vector<std::uint8_t>> answers;
    std::lock_guard lock(mutex_);
    // The size is tested first so that the indexed bytes exist. A message that fails any test gets
    // an empty list, not an error.
    if (message.size() != kRequestSize || message[0] != 0xF0 || message[1] != 0x41 ||
        message[2] != state_->deviceId || message[3] != 0x42 || message[4] != 0x11 ||
        message[12] != 0xF7 || checksum(message.subspan(5, 6)) != message[11]) {
        return answers;
    }
    std::uint32_t address =
        (std::uint32_t{message[5]} << 14) | (std::uint32_t{message[6]} << 7) | message[7];
    std::uint32_t left =
        (std::uint32_t{message[8]} << 14) | (std::uint32_t{message[9]} << 7) | message[10];
    while (left > 0) {
        // An answer never crosses a page: 32 bytes from 40 11 70 become 16 from there and 16 from
        // 40 12 00. Pages without memory are skipped while the address still advances, and size 0
        // yields no answer.
        const std::uint32_t inPage = std::min(left, kPageSize - (address & 0x7F));
        if (const GsMemory::Page* page = pageAt(state_->memory, address)) {
            answers.push_back(dataSet(state_->deviceId, address,
                                      std::span(*page).subspan(address & 0x7F, inPage)));
        }
        address += inPage;
        left -= inPage;
    }
    return answers;
}

} // namespace gssynth
