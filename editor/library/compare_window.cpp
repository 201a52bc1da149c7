/*
 * Shows a finished comparison in a modal dialog. showComparison() passes the address of the
 * Comparison through DialogBoxParam, and WM_INITDIALOG hands it to fill(), which makes the
 * columns, then a row for each line, then the sentence with the count. The comparison is only read
 * here, and OK and Cancel both just close the dialog.
 */
#include "compare_window.h"

#include "frame/base/frame_state.h"
#include "platform/dialogs.h"
#include "platform/list_view.h"

namespace library {
namespace {

void addColumn(HWND list, int at, const std::string& title, int width) {
    LVCOLUMN column{LVCF_TEXT | LVCF_WIDTH, 0, width, title.c_str()};
    SendMessage(list, LVM_INSERTCOLUMN, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&column));
}

void setText(HWND list, WPARAM row, int column, const std::string& text) {
    LVITEM item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessage(list, LVM_SETITEMTEXT, row, reinterpret_cast<LPARAM>(&item));
}

void fill(HWND dialog, const Comparison& comparison) {
    HWND list = GetDlgItem(dialog, kCompareListId);
    addColumn(list, 0, "Parameter", 220);
    addColumn(list, 1, comparison.leftTitle, 150);
    addColumn(list, 2, comparison.rightTitle, 150);
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    LPARAM order = 0;
    for (const CompareLine& line : comparison.lines) {
        // `order` is both the position asked for and the row's value, so the rows keep the order
        // of comparison.lines: the third line asks for row 2.
        LVITEM item{LVIF_TEXT | LVIF_PARAM,
                    static_cast<int>(order),
                    0,
                    0,
                    0,
                    const_cast<char*>(line.name.c_str()),
                    0,
                    order};
        // The two values go to the row the list answers with, which keeps them beside their name.
        const auto row = static_cast<WPARAM>(
            SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
        setText(list, row, 1, line.left);
        setText(list, row, 2, line.right);
        ++order;
    }
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    // One line gives "1 parameter differs.", two give "2 parameters differ."
    const std::string count =
        comparison.lines.empty()
            ? std::string("The two are the same in every parameter.")
            : std::to_string(comparison.lines.size()) +
                  (comparison.lines.size() == 1 ? " parameter differs." : " parameters differ.");
    SetDlgItemText(dialog, kCompareCountId, count.c_str());
}

} // namespace

void showComparison(const Comparison& comparison, HWND owner) {
    // The dialog gets a bare pointer; it stays valid because this call returns only after the
    // dialog has ended.
    DialogBoxParam(frame::frameState().hInstApp, "LibraryCompare", owner, FPLIBRARYCOMPARE,
                   reinterpret_cast<LPARAM>(&comparison));
}

extern "C" BOOL FPLIBRARYCOMPARE(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        fill(dialog, *reinterpret_cast<const Comparison*>(lParam));
        return TRUE;
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace library
