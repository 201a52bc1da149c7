// The list-view control, driven through its real widget.
#include "platform/dialogs.h"
#include "platform/list_view.h"
#include "window_access.h"

#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One pair for each WM_COMMAND: the control's id and the notification code from the high word of
// lParam. It is global because a dialog procedure is a plain function with no state of its own.
std::vector<std::pair<WPARAM, WORD>> notices;

BOOL recordingProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        notices.emplace_back(wParam, HIWORD(lParam));
        return TRUE;
    }
    // FALSE leaves the message to the dialog's default handling.
    return FALSE;
}

const DialogControl controls[] = {
    {ControlKind::Custom, 600, "", 4, 4, 200, 100, WS_TABSTOP | WS_BORDER, WC_LISTVIEW},
};
const DialogTemplate listTemplate{"Rows",   0,
                                  0,        210,
                                  110,      WS_CAPTION | WS_VISIBLE,
                                  8,        "MS Sans Serif",
                                  nullptr,  nullptr,
                                  controls, std::size(controls)};

class ListViewTest : public ::testing::Test {
protected:
    // Clears the notices before the dialog exists, so that whatever building and filling the list
    // reports still counts in the tests.
    void SetUp() override {
        notices.clear();
        dialog = CreateDialogIndirectParam(nullptr, &listTemplate, nullptr, recordingProc, 0);
        ASSERT_NE(dialog, nullptr);
        list = GetDlgItem(dialog, 600);
        for (const char* title : {"Name", "Kind"}) {
            LVCOLUMN column{LVCF_TEXT | LVCF_WIDTH, 0, 80, title};
            // Index 9 lies past the last column, so each new column goes to the end: Name is 0 and
            // Kind is 1.
            SendMessage(list, LVM_INSERTCOLUMN, 9, reinterpret_cast<LPARAM>(&column));
        }
    }
    void TearDown() override { DestroyWindow(dialog); }

    void add(const char* name, const char* kind, LPARAM value) {
        LVITEM item{LVIF_TEXT | LVIF_PARAM, 0, 0, 0, 0, const_cast<char*>(name), 0, value};
        // The item asks for row 0, but a list kept in name order may place it elsewhere, so the
        // kind is written to the row that the insert reports.
        const auto row = static_cast<WPARAM>(
            SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
        item.iSubItem = 1;
        item.pszText = const_cast<char*>(kind);
        SendMessage(list, LVM_SETITEMTEXT, row, reinterpret_cast<LPARAM>(&item));
    }
    std::string text(int row, int column) {
        char buffer[64] = {};
        LVITEM item{};
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(row),
                    reinterpret_cast<LPARAM>(&item));
        return buffer;
    }
    LPARAM value(int row) {
        LVITEM item{};
        // LVM_GETITEM takes the row from the item itself, where LVM_GETITEMTEXT takes it in
        // wParam.
        item.iItem = row;
        SendMessage(list, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
        return item.lParam;
    }
    std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (int row = 0; row < SendMessage(list, LVM_GETITEMCOUNT, 0, 0); ++row) {
            shown.push_back(text(row, 0));
        }
        return shown;
    }
    // The cast is unchecked: it relies on the control being built on a QTreeWidget.
    QTreeWidget* widget() { return static_cast<QTreeWidget*>(widgetOf(list)); }

    HWND dialog = nullptr;
    HWND list = nullptr;
};

TEST_F(ListViewTest, RowsKeepTheirValuesThroughSortingByAHeaderClick) {
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    add("Fretless", "MIDIEX", 7);
    add("Bass Wave", "Patch", 3);
    add("Choir Süß", "MIDI File", 5);
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    // The rows show by name though they were added in another order, and each value moved with its
    // row: Bass Wave brought its 3 to row 0.
    EXPECT_EQ(names(), (std::vector<std::string>{"Bass Wave", "Choir Süß", "Fretless"}));
    EXPECT_EQ(value(0), 3);
    EXPECT_EQ(text(1, 1), "MIDI File");

    QHeaderView* header = widget()->header();
    // The click goes to the header's viewport, in that viewport's coordinates; 10 pixels in from
    // the section's left edge keeps clear of the handle for resizing.
    const QPoint kindHeader(header->sectionViewportPosition(1) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, kindHeader);
    // By kind the order is MIDI File, MIDIEX, Patch, as a space sorts before E; a second click on
    // the same header turns it round.
    EXPECT_EQ(names(), (std::vector<std::string>{"Choir Süß", "Fretless", "Bass Wave"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, kindHeader);
    EXPECT_EQ(names(), (std::vector<std::string>{"Bass Wave", "Fretless", "Choir Süß"}));
    EXPECT_EQ(value(2), 5);
    LVFINDINFO find{LVFI_PARAM, 7};
    EXPECT_EQ(SendMessage(list, LVM_FINDITEM, 0, reinterpret_cast<LPARAM>(&find)), 1);
    EXPECT_TRUE(notices.empty()) << "sorting is not a change of the current row";
}

TEST_F(ListViewTest, OnlyTheUsersMovesAreToldAndSelectionReadsBack) {
    for (LPARAM n = 0; n < 3; ++n) {
        add(("Row " + std::to_string(n)).c_str(), "Patch", n);
    }
    LVITEM select{};
    // The mask names the bits to change and the state gives their new values, so setting a flag
    // needs it in both.
    select.state = select.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessage(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&select));
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 0);

    widget()->setFocus();
    QTest::keyClick(widget(), Qt::Key_Down);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], std::make_pair(WPARAM{600}, LVN_ITEMCHANGED));
    EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 1);
    QTest::keyClick(widget(), Qt::Key_Down, Qt::ShiftModifier);
    // Starting at -1 searches from the first row on; any other start is itself left out, so from 1
    // the next selected row is 2, and from 2 there is none.
    EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
    EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, 1, LVNI_SELECTED), 2);
    EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, 2, LVNI_SELECTED), -1);

    const QRect row = widget()->visualItemRect(widget()->topLevelItem(0));
    // A double click begins with a press, which Qt's test double click leaves out.
    QTest::mousePress(widget()->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(widget()->viewport(), Qt::LeftButton, {}, row.center());
    // Searched for rather than expected at a fixed place, as the press moves the current row and
    // may give a notice of its own first.
    EXPECT_NE(std::ranges::find(notices, std::make_pair(WPARAM{600}, NM_DBLCLK)), notices.end());

    SendMessage(list, LVM_DELETEITEM, 0, 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Row 1", "Row 2"}));
    SendMessage(list, LVM_DELETEALLITEMS, 0, 0);
    EXPECT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 0);
}

} // namespace
