/*
 * Covers a read of the module's patch memory from the list of blocks to the finished patch. The
 * blocks give the addresses and sizes to ask for; BlockProgress sorts each answer into a
 * ModuleImage and counts what is still missing; applyModuleImage then copies the image into a
 * store. The image is keyed by linear address, so pieces may arrive in any order.
 */
#include "module_image.h"

#include "param_numbers.h"

#include <cstdio>

namespace gs {
namespace {

// The last parameter of each page: scale tuning ends at 4B, the controller matrix at 5A.
constexpr std::uint32_t kPartPageSize = 0x4C;
constexpr std::uint32_t kMatrixPageSize = 0x5B;

std::vector<ReadBlock> buildBlocks() {
    // The sizes count bytes from the start address: 7 covers 40 00 00 to 40 00 06, and 0x40 covers
    // 40 01 00 to 40 01 3F.
    std::vector<ReadBlock> blocks = {
        {"Master Tune to Master Pan", {0x40, 0x00, 0x00}, 7},
        {"LGC Controller Number", {0x40, 0x00, 0x7E}, 1},
        {"Patch Name, Voice Reserve, Reverb and Chorus", {0x40, 0x01, 0x00}, 0x40},
    };
    for (int block = 0; block < kBlockCount; ++block) {
        const std::string part = "Part " + std::to_string(blockToPart(block));
        const auto offset = static_cast<std::uint8_t>(block);
        // The middle byte carries the block: block 3 has its pages at 40 13 00 and 40 23 00.
        blocks.push_back(
            {part, {0x40, static_cast<std::uint8_t>(0x10 + offset), 0x00}, kPartPageSize});
        blocks.push_back({part + " Controllers",
                          {0x40, static_cast<std::uint8_t>(0x20 + offset), 0x00},
                          kMatrixPageSize});
    }
    return blocks;
}

bool imageHolds(const ModuleImage& image, const ParamEntry& entry) {
    const std::uint32_t start = addressNumber(entry.address);
    for (int i = 0; i < entry.size; ++i) {
        if (!image.at(start + static_cast<std::uint32_t>(i))) {
            return false;
        }
    }
    return true;
}

void takeEntry(PatchStore& store, const ModuleImage& image, int number, int block) {
    const ParamEntry entry = lookupParam(store, number, block);
    // An entry with even one byte missing is left alone, so a partial read cannot mix old and new
    // bytes within it. This check also makes the dereference of image.at below valid.
    if (entry.size == 0 || !entry.isHead || number == kParamGsReset || !imageHolds(image, entry)) {
        return;
    }
    const std::uint32_t start = addressNumber(entry.address);
    for (int i = 0; i < entry.size; ++i) {
        entry.current[static_cast<std::size_t>(i)] =
            *image.at(start + static_cast<std::uint32_t>(i));
    }
}

} // namespace

const std::vector<ReadBlock>& patchReadBlocks() {
    static const std::vector<ReadBlock> blocks = buildBlocks();
    return blocks;
}

std::string describeBlock(const ReadBlock& block) {
    char address[16];
    std::snprintf(address, sizeof address, "%02X %02X %02X", block.address.high,
                  block.address.middle, block.address.low);
    return block.name + " (" + address + ")";
}

// An empty result means the byte never arrived, which a stored 0 could not express.
std::optional<std::uint8_t> ModuleImage::at(std::uint32_t address) const {
    const auto found = bytes_.find(address);
    if (found == bytes_.end()) {
        return std::nullopt;
    }
    return found->second;
}

BlockProgress::BlockProgress(const ReadBlock& block)
    : start_(addressNumber(block.address)), arrived_(block.size, false), missing_(block.size) {}

bool BlockProgress::take(const DataSetAnswer& answer, ModuleImage& image) {
    bool inside = false;
    for (std::size_t i = 0; i < answer.data.size(); ++i) {
        const std::uint32_t address = answer.address + static_cast<std::uint32_t>(i);
        // Bytes outside the block are dropped one by one, so an answer that overlaps its edge
        // still contributes the part inside.
        if (address < start_ || address - start_ >= arrived_.size()) {
            continue;
        }
        inside = true;
        image.store(address, answer.data[i]);
        // A byte that arrives twice overwrites the image but is counted once; otherwise missing_
        // would reach 0 too early or wrap below it.
        if (!arrived_[address - start_]) {
            arrived_[address - start_] = true;
            --missing_;
        }
    }
    return inside;
}

void applyModuleImage(PatchStore& store, const ModuleImage& image) {
    for (int number = 0; number < kFirstPartParam; ++number) {
        takeEntry(store, image, number, 0);
    }
    for (int block = 0; block < kBlockCount; ++block) {
        for (int number = kFirstPartParam; number < kParamCount; ++number) {
            takeEntry(store, image, number, block);
        }
    }
}

} // namespace gs
