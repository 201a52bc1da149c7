// The test program's own resources; the library defines some of the same numbers and names
// with other contents, so a lookup through the wrong module shows.
#include "dib_builder.h"
#include "platform/resources.h"

#include <cstring>
#include <vector>

namespace {

const char programText[] = "Text of the program";
const char onlyInProgram[] = "Only the program has this";

const std::vector<unsigned char>& programBitmap() {
    static const std::vector<unsigned char> bytes = testdib::fourBit(1, 1, {0});
    return bytes;
}

} // namespace

extern "C" const ResourceTable* ModuleResources() {
    static const ResourceEntry entries[] = {
        {ResourceKind::String, 1002, nullptr, programText, std::strlen(programText)},
        {ResourceKind::String, 7, nullptr, onlyInProgram, std::strlen(onlyInProgram)},
        {ResourceKind::Bitmap, 998, nullptr, programBitmap().data(), programBitmap().size()},
    };
    static const ResourceTable table{entries, std::size(entries)};
    return &table;
}
