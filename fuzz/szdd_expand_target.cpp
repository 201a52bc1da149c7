// libFuzzer target: the installer's expander of compressed files on any bytes. An expanded
// file has exactly the length its header gives, and never more bytes than its data can
// make (at most 18 per two input bytes); a file without the signature is copied as it is.
#include "fuzz_check.h"
#include "setup/szdd_expand.h"

#include <algorithm>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const auto expanded = setup::expandIfCompressed(file);
    if (!setup::isSzdd(file)) {
        FUZZ_CHECK(expanded &&
                   std::equal(expanded->begin(), expanded->end(), file.begin(), file.end()));
        return 0;
    }
    if (!expanded) {
        return 0;
    }
    FUZZ_CHECK(size >= 14 && file[8] == 'A');
    const std::uint32_t length = std::uint32_t{file[10]} | std::uint32_t{file[11]} << 8 |
                                 std::uint32_t{file[12]} << 16 | std::uint32_t{file[13]} << 24;
    FUZZ_CHECK(expanded->size() == length);
    FUZZ_CHECK(expanded->size() <= (size - 14) * 9);
    return 0;
}
