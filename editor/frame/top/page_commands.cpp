/*
 * Hands commands from the dispatch to the pages code, and returns 1 whatever comes of them.
 */
#include "page_commands.h"

#include "pages/page_framework.h"
#include "pages/page_table.h"
#include "pages/part_steps.h"
#include "pages/patch_send.h"

namespace frame {

LRESULT openPageCommand(HWND, UINT, WPARAM command, WORD, WORD) {
    // One handler serves all the pages: the command id finds the row, and an id without one opens
    // nothing.
    if (const pages::PageRow* row = pages::pageRow(static_cast<WORD>(command))) {
        pages::openPage(row->templateName, row->command);
    }
    return 1;
}

LRESULT decrementPartCommand(HWND, UINT, WPARAM, WORD, WORD) {
    pages::previousPart();
    return 1;
}

LRESULT incrementPartCommand(HWND, UINT, WPARAM, WORD, WORD) {
    pages::nextPart();
    return 1;
}

LRESULT resetToCurrentCommand(HWND, UINT, WPARAM, WORD, WORD) {
    pages::sendPatch();
    return 1;
}

} // namespace frame
