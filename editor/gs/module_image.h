// The module's memory as a read from it gathers it, the blocks a whole patch is read in,
// and the patch made from what was read.
#pragma once

#include "data_request.h"
#include "patch_store.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gs {

// One data request's worth of the module's memory.
struct ReadBlock {
    std::string name; // as the user is told which block did not answer
    GsAddress address;
    std::uint32_t size;
};

// The system settings, then for each Part in block order its 40 1x and 40 2x pages, each
// from its first parameter to its last, so that every entry of the patch is covered.
const std::vector<ReadBlock>& patchReadBlocks();

// "Part 3 (40 13 00)".
std::string describeBlock(const ReadBlock& block);

class ModuleImage {
public:
    void store(std::uint32_t address, std::uint8_t value) { bytes_[address] = value; }
    std::optional<std::uint8_t> at(std::uint32_t address) const;

private:
    std::map<std::uint32_t, std::uint8_t> bytes_;
};

// Which bytes of one block have arrived; a module may answer a request in several pieces.
class BlockProgress {
public:
    explicit BlockProgress(const ReadBlock& block);
    // Stores what of the answer lies in the block; false when none of it does.
    bool take(const DataSetAnswer& answer, ModuleImage& image);
    bool complete() const { return missing_ == 0; }

private:
    std::uint32_t start_;
    std::vector<bool> arrived_;
    std::size_t missing_;
};

// Every entry of the patch that the image holds completely becomes its current bytes;
// the defaults stay as they are.
void applyModuleImage(PatchStore& store, const ModuleImage& image);

} // namespace gs
