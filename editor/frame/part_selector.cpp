#include "part_selector.h"

#include "frame_values.h"
#include "platform/dialogs.h"
#include "resources/resource_ids.h"

namespace frame {

int partToBlock(int part) {
    if (part == 10) {
        return 0;
    }
    return part < 10 ? part : part - 1;
}

LRESULT selectPart(int part) {
    if (part < 1 || part > 16) {
        return 0;
    }
    const int block = partToBlock(part);
    if (block == curPartBlock) {
        return 1;
    }
    curPartBlock = block;
    CheckRadioButton(hwndMain, resources::kFirstPartButtonId, resources::kLastPartButtonId,
                     resources::kToolBarId + part);
    gs::loadValueTable(patchStore, valueTable, block);
    // Missing until the editor pages are built: when the Part type (value 71) changed between
    // normal and rhythm while a Basic Part Settings page is open, its instrument list 4374
    // is refilled (fillInstrumentList); then refreshPage shows the new Part.
    return 1;
}

} // namespace frame
