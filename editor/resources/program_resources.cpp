// The editor's resource table, read by the platform's module loader. Each subsystem
// contributes its own rows.
#include "about_template.h"
#include "explore_templates.h"
#include "frame_resources.h"
#include "library_templates.h"
#include "midi_ports_templates.h"
#include "midi_tool_templates.h"
#include "multi_part_templates.h"
#include "pages/page_templates.h"
#include "platform/resources.h"
#include "program_strings.h"
#include "song_setup_template.h"

#include <algorithm>
#include <iterator>

namespace {

// Starts from the string rows and appends the rest, so the table's order is the order of these
// calls. Rows are copied, but the pointers inside them are not followed: what they point to must
// last as long as the table.
std::vector<ResourceEntry> buildEntries() {
    std::vector<ResourceEntry> entries = resources::programStringEntries();
    entries.push_back(resources::mainWindowEntry());
    entries.push_back(resources::mainMenuEntry());
    entries.push_back(resources::acceleratorsEntry());
    entries.push_back(resources::programIconEntry());
    entries.push_back(resources::setupDirectoriesEntry());
    entries.push_back(resources::moduleTimingEntry());
    entries.push_back(resources::helpDialogEntry());
    entries.push_back(resources::sendMeterEntry());
    entries.push_back(resources::aboutBoxEntry());
    entries.push_back(resources::songSetUpDialogEntry());
    std::ranges::copy(resources::multiPartDialogEntries(), std::back_inserter(entries));
    std::ranges::copy(resources::midiPortsDialogEntries(), std::back_inserter(entries));
    std::ranges::copy(resources::midiToolDialogEntries(), std::back_inserter(entries));
    std::ranges::copy(resources::exploreDialogEntries(), std::back_inserter(entries));
    std::ranges::copy(resources::libraryDialogEntries(), std::back_inserter(entries));
    // Held in a named vector because begin() and end() must come from the same object; two
    // separate calls would give iterators into two different vectors.
    const std::vector<ResourceEntry> pageEntries = pages::pageResourceEntries();
    entries.insert(entries.end(), pageEntries.begin(), pageEntries.end());
    return entries;
}

} // namespace

extern "C" const ResourceTable* ModuleResources() {
    // Built on the first call and kept for the life of the program, so each call returns the same
    // table.
    static const std::vector<ResourceEntry> entries = buildEntries();
    // Must come after the entries, since it takes their address and count once. Adding a row later
    // could move the storage and leave this pointer dangling.
    static const ResourceTable table{entries.data(), entries.size()};
    return &table;
}
