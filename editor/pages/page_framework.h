// What all editor pages share: opening, building and refreshing a page, the scroll-bar and
// list handling, and the commit of one edit.
#pragma once

#include "platform/types.h"

namespace pages {

// Closes the open page and opens the page of `command` from its template.
void openPage(const char* templateName, WORD command);

void buildPage(HWND page);
void refreshPage(HWND page);
// The drum sets for a rhythm Part, the instruments otherwise.
void fillInstrumentList(HWND list);
void showValue(HWND page, int number, bool vertical);
// The scroll handler of every page; the result is the dialog procedure's.
BOOL scrollParam(HWND page, WORD code, int thumb, HWND bar, bool vertical);
void listChanged(HWND page, int control);

} // namespace pages

extern "C" BOOL FPEDIT(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
