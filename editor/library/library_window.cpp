/*
 * Runs the modeless Patch Library window: a search field filters the list, the focused entry is
 * heard on the module, and commands use, compare or switch entries or change the folder. The
 * scanner's thread only posts kReportsWaiting; the list and LibraryState change on the window's
 * thread, in takeReports(). An entry's number is its index in `entries` and the value of its row,
 * so between two calls of startReading() entries are added or replaced but not erased. Closing
 * stops the scanner and then puts the current patch back on the module.
 */
#include "library_window.h"

#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "library/compare_window.h"
#include "library/library_audition.h"
#include "library/library_folder.h"
#include "library/library_state.h"
#include "library/search_words.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/list_view.h"

#include <algorithm>
#include <array>
#include <string>

namespace library {
namespace {

struct ColumnRow {
    const char* title;
    int width; // pixels
};

// A row's index here is its column number in the list, so the order has to match the constants
// that columnText() switches on, or titles and texts would part.
constexpr std::array<ColumnRow, 6> kColumns = {{
    {"Name", 150},
    {"Folder", 90},
    {"Kind", 70},
    {"Date", 110},
    {"Parts", 300},
    {"Reverb/Chorus", 130},
}};

HWND listOf(HWND dialog) {
    return GetDlgItem(dialog, kListId);
}

std::string columnText(const LibraryEntry& entry, int column) {
    switch (column) {
    case kNameColumn:
        return entry.name;
    case kFolderColumn:
        return entry.folder;
    case kKindColumn:
        return kindText(entry.kind);
    case kDateColumn:
        return entry.date;
    case kPartsColumn:
        // A damaged file has no parts to show, so the reason stands in their place.
        return entry.summary.damaged ? damagedText(entry.summary.reason) : entry.summary.parts;
    default:
        return entry.summary.effects;
    }
}

void setRowTexts(HWND list, WPARAM row, const LibraryEntry& entry) {
    // Starts at 1 because insertRow() sets the name with the row itself. A file read again has the
    // same path and so the same name.
    for (int column = 1; column < static_cast<int>(kColumns.size()); ++column) {
        const std::string text = columnText(entry, column);
        LVITEM item{};
        item.iSubItem = column;
        item.pszText = const_cast<char*>(text.c_str());
        SendMessage(list, LVM_SETITEMTEXT, row, reinterpret_cast<LPARAM>(&item));
    }
}

void insertRow(HWND list, std::size_t number) {
    const LibraryEntry& entry = libraryState().entries[number];
    LVITEM item{LVIF_TEXT | LVIF_PARAM,     0, 0, 0, 0, const_cast<char*>(entry.name.c_str()), 0,
                static_cast<LPARAM>(number)};
    // The other columns go to the row the list answers with, not to the 0 asked for.
    const auto row =
        static_cast<WPARAM>(SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
    setRowTexts(list, row, entry);
}

int rowOfEntry(HWND list, std::size_t number) {
    LVFINDINFO find{LVFI_PARAM, static_cast<LPARAM>(number)};
    return static_cast<int>(SendMessage(list, LVM_FINDITEM, 0, reinterpret_cast<LPARAM>(&find)));
}

int entryOfRow(HWND list, int row) {
    if (row < 0) {
        return -1;
    }
    LVITEM item{};
    item.iItem = row;
    return SendMessage(list, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)) != FALSE
               ? static_cast<int>(item.lParam)
               : -1;
}

// The focus is on one row at most, even when several are selected. Without a focused row the list
// answers -1, which entryOfRow() passes on.
int focusedEntry(HWND dialog) {
    HWND list = listOf(dialog);
    return entryOfRow(list, static_cast<int>(SendMessage(list, LVM_GETNEXTITEM,
                                                         static_cast<WPARAM>(-1), LVNI_FOCUSED)));
}

// A file that is gone keeps its entry, so `present` has to be tested besides the search words.
bool matches(std::size_t number) {
    const LibraryState& state = libraryState();
    return state.present[number] && matchesAll(state.entries[number].searchText, state.words);
}

void selectRow(HWND list, int row) {
    LVITEM none{};
    none.stateMask = LVIS_SELECTED;
    // Row -1 means all rows. The old selection is cleared first, since selecting a row in a list
    // that allows several would only add to it.
    SendMessage(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    LVITEM select{};
    select.state = select.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessage(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                reinterpret_cast<LPARAM>(&select));
    SendMessage(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), 0);
}

void showStatus(HWND dialog, const std::string& note = "") {
    const LibraryState& state = libraryState();
    // Counts the files still present, not the entries: 12 entries of which 2 are gone, with 3 rows
    // in the list, give "10 files, 3 shown".
    const auto files = std::ranges::count(state.present, true);
    const LRESULT shown = SendMessage(listOf(dialog), LVM_GETITEMCOUNT, 0, 0);
    std::string text = std::to_string(files) + (files == 1 ? " file, " : " files, ") +
                       std::to_string(shown) + " shown";
    if (!state.scanDone) {
        text += "; reading the folder...";
    }
    if (!note.empty()) {
        text += "; " + note;
    }
    SetDlgItemText(dialog, kStatusId, text.c_str());
}

// The rows are the entries that match the search; the entry on the module stays selected.
void refill(HWND dialog) {
    HWND list = listOf(dialog);
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t number = 0; number < libraryState().entries.size(); ++number) {
        if (matches(number)) {
            insertRow(list, number);
        }
    }
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    // Emptying the list lost the selection. If the entry on the module no longer matches, no row
    // is selected and the module keeps it.
    if (libraryState().onModule >= 0) {
        if (const int row = rowOfEntry(list, static_cast<std::size_t>(libraryState().onModule));
            row >= 0) {
            selectRow(list, row);
        }
    }
    showStatus(dialog);
}

void takeFound(HWND list, ScanReport& report) {
    LibraryState& state = libraryState();
    const auto known = state.byPath.find(report.path);
    if (known == state.byPath.end()) {
        // The number is taken before the entry is added: with 40 entries the new one is number 40.
        // All three containers are filled before matches() reads them.
        const std::size_t number = state.entries.size();
        state.entries.push_back(std::move(report.entry));
        state.present.push_back(true);
        state.byPath.emplace(report.path, number);
        if (matches(number)) {
            insertRow(list, number);
        }
        return;
    }
    const std::size_t number = known->second;
    // A known path keeps its number, also when the file comes back after a removal, so row values
    // stay right.
    state.entries[number] = std::move(report.entry);
    state.present[number] = true;
    const int row = rowOfEntry(list, number);
    // The new content may match the search differently than before: a row that still matches gets
    // new texts, one that no longer does is deleted, and an entry without a row gets one if it
    // matches now.
    if (row >= 0 && matches(number)) {
        setRowTexts(list, static_cast<WPARAM>(row), state.entries[number]);
    } else if (row >= 0) {
        SendMessage(list, LVM_DELETEITEM, static_cast<WPARAM>(row), 0);
    } else if (matches(number)) {
        insertRow(list, number);
    }
}

void takeRemoved(HWND list, const std::string& path, bool folder) {
    LibraryState& state = libraryState();
    // With the "/" added, removing "/sets/a" leaves "/sets/ab/x" alone.
    const std::string prefix = path + "/";
    for (std::size_t number = 0; number < state.entries.size(); ++number) {
        const std::string& at = state.entries[number].path;
        // A path that was not listed matches nothing here, so the scanner may report the removal
        // of files the library does not know.
        if (state.present[number] && (folder ? at.starts_with(prefix) : at == path)) {
            state.present[number] = false;
            // Looked up anew for each entry, because every deletion moves the rows below it.
            if (const int row = rowOfEntry(list, number); row >= 0) {
                SendMessage(list, LVM_DELETEITEM, static_cast<WPARAM>(row), 0);
            }
        }
    }
}

void takeReports(HWND dialog) {
    LibraryState& state = libraryState();
    if (!state.scanner) {
        return;
    }
    // Takes the whole queue, since the scanner posts again only for a report into an empty one. A
    // message left over from an earlier scanner finds the new one's queue, perhaps empty, and does
    // no harm.
    std::vector<ScanReport> reports = state.scanner->takeReports();
    HWND list = listOf(dialog);
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    for (ScanReport& report : reports) {
        switch (report.kind) {
        case ScanReport::Kind::Found:
            takeFound(list, report);
            break;
        case ScanReport::Kind::Removed:
        case ScanReport::Kind::FolderRemoved:
            takeRemoved(list, report.path, report.kind == ScanReport::Kind::FolderRemoved);
            break;
        case ScanReport::Kind::ScanDone:
            state.scanDone = true;
            break;
        }
    }
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    showStatus(dialog);
}

void startReading(HWND dialog) {
    LibraryState& state = libraryState();
    // Joins the old thread before its entries are cleared, so none of its reports can reach the
    // new list.
    state.scanner.reset();
    state.entries.clear();
    state.present.clear();
    state.byPath.clear();
    state.scanDone = false;
    SendMessage(listOf(dialog), LVM_DELETEALLITEMS, 0, 0);
    SetDlgItemText(dialog, kFolderLabelId, state.folder.c_str());
    // The callback runs on the scanner's thread and must not wait for the window: the destructor
    // joins that thread from the window's own, and a SendMessage here could leave each waiting for
    // the other.
    state.scanner = std::make_unique<FolderScanner>(
        state.folder, [dialog] { PostMessage(dialog, kReportsWaiting, 0, 0); });
    showStatus(dialog);
}

void hearFocused(HWND dialog) {
    const int number = focusedEntry(dialog);
    // One move in the list can lead here more than once; the entry already on the module is not
    // sent again.
    if (number < 0 || number == libraryState().onModule) {
        return;
    }
    // audition() tells only that it failed, so the file is read a second time for the reason.
    if (!audition(number)) {
        showStatus(dialog,
                   libraryState().entries[static_cast<std::size_t>(number)].name +
                       " cannot be heard: " +
                       entryPatch(libraryState().entries[static_cast<std::size_t>(number)]).reason);
    }
}

void moveSelection(HWND dialog, int step) {
    HWND list = listOf(dialog);
    const int count = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
    // An empty list has no valid row, and std::clamp needs an upper bound that is not below the
    // lower.
    if (count == 0) {
        return;
    }
    const int at =
        static_cast<int>(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    // Without a focused row the first one is taken. At the ends the selection stays put: with 5
    // rows, row 4 and step 1 give 5, clamped to 4.
    selectRow(list, at < 0 ? 0 : std::clamp(at + step, 0, count - 1));
    hearFocused(dialog);
}

void useFocused(HWND dialog) {
    const int number = focusedEntry(dialog);
    if (number >= 0) {
        useEntry(number, dialog);
        // The window stays for the next choice.
        SetFocus(GetDlgItem(dialog, kSearchId));
    }
}

void compareSelected(HWND dialog) {
    HWND list = listOf(dialog);
    std::vector<int> selected;
    for (int row = static_cast<int>(
             SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
         row >= 0 && selected.size() < 3;
         row = static_cast<int>(
             SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED))) {
        selected.push_back(entryOfRow(list, row));
    }
    // The loop above stops at three rows, which is enough to know that there are too many.
    if (selected.empty() || selected.size() > 2) {
        showStatus(dialog, "select one entry, or two, to compare");
        return;
    }
    Comparison comparison;
    // One selected entry is compared with the current patch; of two, the upper row goes to the
    // left and the lower to the right. entryPatch() lays each file over the current patch, so
    // parameters that neither file sets do not show as differences.
    std::optional<gs::PatchStore> left = frame::patchState().patchStore;
    comparison.leftTitle = "Current patch";
    if (selected.size() == 2) {
        const LibraryEntry& first = libraryState().entries[static_cast<std::size_t>(selected[0])];
        left = entryPatch(first).patch;
        comparison.leftTitle = first.name;
    }
    const LibraryEntry& second = libraryState().entries[static_cast<std::size_t>(selected.back())];
    const std::optional<gs::PatchStore> right = entryPatch(second).patch;
    comparison.rightTitle = second.name;
    if (!left || !right) {
        showStatus(dialog, "a damaged file cannot be compared");
        return;
    }
    comparison.lines = compareLines(*left, *right);
    showComparison(comparison, dialog);
}

void addColumns(HWND list) {
    int at = 0;
    for (const ColumnRow& row : kColumns) {
        LVCOLUMN column{LVCF_TEXT | LVCF_WIDTH, 0, row.width, row.title};
        SendMessage(list, LVM_INSERTCOLUMN, static_cast<WPARAM>(at++),
                    reinterpret_cast<LPARAM>(&column));
    }
}

void initLibrary(HWND dialog) {
    libraryState().window = dialog;
    libraryState().folder = libraryFolder();
    // The state outlives the window, while the search field of a new window starts empty.
    libraryState().words.clear();
    beginAuditions();
    addColumns(listOf(dialog));
    frame::placeWindow(dialog, frame::Placement::ScreenCentre);
    ShowWindow(dialog, SW_SHOW);
    // Opened from the menu, it comes to the front with the search field ready for typing.
    SetActiveWindow(dialog);
    SetFocus(GetDlgItem(dialog, kSearchId));
    // Comes last, because the reports it leads to need the columns and the window handle in place.
    startReading(dialog);
}

void searchChanged(HWND dialog) {
    char text[256] = {};
    // At most 255 characters are searched for; the last byte is for the terminating null.
    GetDlgItemText(dialog, kSearchId, text, sizeof text);
    libraryState().words = searchWords(text);
    refill(dialog);
}

BOOL command(HWND dialog, WPARAM wParam, LPARAM lParam) {
    // The notification code is in the high word of lParam, as in 16-bit Windows, and the list's
    // notifications arrive as WM_COMMAND as well.
    const WORD code = HIWORD(lParam);
    switch (LOWORD(wParam)) {
    case kSearchId:
        if (code == EN_CHANGE) {
            searchChanged(dialog);
        }
        return TRUE;
    case kListId:
        if (code == LVN_ITEMCHANGED) {
            hearFocused(dialog);
        } else if (code == NM_DBLCLK) {
            useFocused(dialog);
        }
        return TRUE;
    case IDOK:
        useFocused(dialog);
        return TRUE;
    case kCompareId:
        compareSelected(dialog);
        return TRUE;
    case kAbId:
        // Without a focused entry the number is -1, and switchAB() can then only go back to the
        // current patch.
        switchAB(focusedEntry(dialog));
        return TRUE;
    case kFolderId:
        if (chooseLibraryFolder(dialog)) {
            startReading(dialog);
        }
        return TRUE;
    case IDCANCEL:
        // A modeless dialog is ended with DestroyWindow, not EndDialog; the clean-up follows in
        // WM_DESTROY.
        DestroyWindow(dialog);
        return TRUE;
    default:
        return FALSE;
    }
}

bool insideLibrary(HWND window) {
    // A key message names the control that has the focus, so the search climbs from there to the
    // dialog.
    for (HWND at = window; at != nullptr; at = GetParent(at)) {
        if (at == libraryState().window) {
            return true;
        }
    }
    return false;
}

} // namespace

LRESULT patchLibraryCommand(HWND, UINT, WPARAM, WORD, WORD) {
    // Only one library window exists at a time; a second command brings the open one forward, with
    // its list and search unchanged.
    if (libraryState().window != nullptr) {
        ShowWindow(libraryState().window, SW_SHOW);
        SetActiveWindow(libraryState().window);
        SetFocus(GetDlgItem(libraryState().window, kSearchId));
        return 1;
    }
    CreateDialog(frame::frameState().hInstApp, "PatchLibrary", frame::frameState().hwndMain,
                 FPPATCHLIBRARY);
    return 1;
}

void closePatchLibrary() {
    if (libraryState().window != nullptr) {
        DestroyWindow(libraryState().window);
    }
}

// Meant for the message loop, before a message is dispatched: true means it has been dealt with
// here.
bool patchLibraryMessage(MSG& message) {
    HWND dialog = libraryState().window;
    if (dialog == nullptr || !insideLibrary(message.hwnd)) {
        return false;
    }
    // These keys are taken before IsDialogMessage(), which would pass them to the focused control.
    // Up and Down in the search field move through the list, so entries can be heard while typing.
    if (message.message == WM_KEYDOWN) {
        if (message.wParam == 'B' && GetKeyState(VK_CONTROL) < 0) {
            switchAB(focusedEntry(dialog));
            return true;
        }
        const bool inSearch = message.hwnd == GetDlgItem(dialog, kSearchId);
        if (inSearch && (message.wParam == VK_DOWN || message.wParam == VK_UP)) {
            moveSelection(dialog, message.wParam == VK_DOWN ? 1 : -1);
            return true;
        }
    }
    return IsDialogMessage(dialog, &message) != FALSE;
}

extern "C" BOOL FPPATCHLIBRARY(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        initLibrary(dialog);
        return FALSE; // the search field has the focus
    case kReportsWaiting:
        takeReports(dialog);
        return TRUE;
    case WM_COMMAND:
        return command(dialog, wParam, lParam);
    case WM_DESTROY:
        // The scanner goes first, so that its thread cannot post to a window that no longer
        // exists. The handle is cleared last, and the next command then makes a new window.
        libraryState().scanner.reset();
        restoreCurrentPatch();
        libraryState().window = nullptr;
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace library
