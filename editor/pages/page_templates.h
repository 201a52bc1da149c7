// The dialog templates of the nine editor pages, for the program's resource table.
#pragma once

#include "platform/dialogs.h"
#include "platform/resources.h"

#include <span>
#include <vector>

namespace pages {

extern const std::span<const DialogControl> kMasterControls;
extern const std::span<const DialogControl> kRevChoControls;
extern const std::span<const DialogControl> kBasic1Controls;
extern const std::span<const DialogControl> kBasic2Controls;
extern const std::span<const DialogControl> kModBendControls;
extern const std::span<const DialogControl> kAftertouchControls;
extern const std::span<const DialogControl> kControllersControls;
extern const std::span<const DialogControl> kToneRhythmControls;
extern const std::span<const DialogControl> kScaleReceiveControls;

// The template of a page by its template name; null for any other name.
const DialogTemplate* pageTemplate(const char* templateName);

// One Dialog resource entry per page, named by its template name.
std::vector<ResourceEntry> pageResourceEntries();

} // namespace pages
