// libFuzzer target: the installer's version records on any bytes. The record found is the
// first complete marker in the file with the four parts that follow it; none is found
// only when no marker has its eight bytes after it.
#include "fuzz_check.h"
#include "setup/version_record.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr std::array<std::uint8_t, 16> kMarker = {0x7F, 0x5A, 0x61, 0x6E, 0x64, 0x6F, 0x72, 0x56,
                                                  0x65, 0x72, 0x73, 0x69, 0x6F, 0x6E, 0x01, 0x1A};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const auto found = setup::findVersionRecord(file);
    const auto marker = std::search(file.begin(), file.end(), kMarker.begin(), kMarker.end());
    if (marker == file.end() || file.end() - marker < 24) {
        FUZZ_CHECK(!found);
        return 0;
    }
    FUZZ_CHECK(found);
    const auto parts = marker + 16;
    for (std::size_t i = 0; i < 4; ++i) {
        FUZZ_CHECK(found->parts[i] == (parts[2 * i] | parts[2 * i + 1] << 8));
    }
    return 0;
}
