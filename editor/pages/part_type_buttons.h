// The Part-type radio buttons of the Tone/Rhythm page: three per Part, found from the block.
#pragma once

namespace pages {

constexpr int kPartTypeButtonBase = 4324;

constexpr int partTypeButtonId(int block, int partType) {
    return kPartTypeButtonBase + 100 * block + partType;
}

} // namespace pages
