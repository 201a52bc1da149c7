// The library's resource table, read by the platform's module loader.
#include "art_data.h"
#include "exports.h"
#include "platform/resources.h"
#include "string_table.h"
#include "version.h"

#include <cstring>
#include <vector>

namespace {

// The fixed resources come first, then the message texts, so the list is complete before the
// caller stores it and takes its address.
std::vector<ResourceEntry> buildEntries() {
    using namespace kzqmidi;
    std::vector<ResourceEntry> entries{
        {ResourceKind::Bitmap, 1, "ZanBMP", art::zanBmp, art::zanBmpSize},
        {ResourceKind::Bitmap, 2, "SmallZanBMP", art::smallZanBmp, art::smallZanBmpSize},
        {ResourceKind::Bitmap, 998, nullptr, art::toolStrip998, art::toolStrip998Size},
        {ResourceKind::Bitmap, 999, nullptr, art::toolStrip999, art::toolStrip999Size},
        {ResourceKind::RawData, 1, "AboutMFF", art::aboutMff, art::aboutMffSize},
        {ResourceKind::Cursor, 1, "SysEx", art::sysExCursor, art::sysExCursorSize},
        {ResourceKind::Version, 1, nullptr, &libraryVersion, sizeof libraryVersion},
    };
    // The size comes from strlen and so leaves out the closing zero: "Option not yet available" is
    // entered with 24.
    for (const StringEntry& string : stringTable)
        entries.push_back(
            {ResourceKind::String, string.number, nullptr, string.text, std::strlen(string.text)});
    return entries;
}

} // namespace

extern "C" KZQMIDI_EXPORT const ResourceTable* ModuleResources() {
    // Built on the first call and kept until the program ends.
    static const std::vector<ResourceEntry> entries = buildEntries();
    // The table points into entries, so entries must be initialised first and must not change
    // afterwards.
    static const ResourceTable table{entries.data(), entries.size()};
    return &table;
}
