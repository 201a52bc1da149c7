// List views: a tree widget without branches, one top-level item a row.
#include "../window_object.h"
#include "control_classes.h"
#include "platform/list_view.h"
#include "platform/messages.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

namespace platform {
namespace {

// The item's lParam is kept under this role in column 0, so it stays with its row when sorting
// moves it.
constexpr int kParamRole = Qt::UserRole;

// Rows sort by the texts of the column, letters of either case together.
class Row : public QTreeWidgetItem {
public:
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
        // Texts that differ only in case fall back to an exact comparison, which gives "ABC" and
        // "abc" a fixed order.
        const int order = text(column).compare(other.text(column), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : text(column) < other.text(column);
    }
};

// While drawing is held, new rows wait outside the tree with their texts, and go in together:
// a row put into the tree costs a change notice per text.
class ListView : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    // Rows still waiting have no tree to delete them, so they are freed here.
    ~ListView() override { qDeleteAll(pending); }

    void hold() {
        held = true;
        setUpdatesEnabled(false);
    }
    // Puts the waiting rows at the end of the tree in the order they were added. held stays as it
    // is, so later rows wait again.
    void takePending() {
        if (pending.empty()) {
            return;
        }
        // Sorting is off during the insertion and then put back as found, so a sorted list is
        // sorted once for the whole batch, and a held one stays unsorted.
        const bool sorting = isSortingEnabled();
        setSortingEnabled(false);
        addTopLevelItems(QList<QTreeWidgetItem*>(pending.begin(), pending.end()));
        pending.clear();
        setSortingEnabled(sorting);
    }
    // The waiting rows go in before sorting returns, so one sort covers them all. Row numbers
    // given out while held may no longer fit afterwards.
    void release() {
        takePending();
        held = false;
        setSortingEnabled(sorts);
        setUpdatesEnabled(true);
    }

    // Whether the list sorts at all, set from its style by makeListView. hold and release switch
    // Qt's own setting, so the wish is remembered here.
    bool sorts = true;
    bool held = false;
    // Owned by this object until takePending hands the rows to the tree.
    std::vector<QTreeWidgetItem*> pending;
};

// Null for a row outside the tree. The casts turn a wParam made from -1 back into -1.
QTreeWidgetItem* rowOf(QTreeWidget* list, WPARAM wParam) {
    const int row = static_cast<int>(static_cast<std::intptr_t>(wParam));
    return row >= 0 && row < list->topLevelItemCount() ? list->topLevelItem(row) : nullptr;
}

// A row added while drawing is held is numbered after the rows in the tree.
QTreeWidgetItem* newRowOf(ListView* list, WPARAM wParam) {
    // With 10 rows in the tree, number 11 means pending[1]. Number 4 wraps round to a huge
    // unsigned value, fails the size test and is looked up in the tree.
    const auto row = static_cast<std::size_t>(static_cast<std::intptr_t>(wParam)) -
                     static_cast<std::size_t>(list->topLevelItemCount());
    return row < list->pending.size() ? list->pending[row] : rowOf(list, wParam);
}

LRESULT insertItem(ListView* list, const LVITEM& item) {
    auto* row = new Row;
    row->setText(0, QString::fromUtf8((item.mask & LVIF_TEXT) != 0 && item.pszText != nullptr
                                          ? item.pszText
                                          : ""));
    row->setData(0, kParamRole, QVariant::fromValue<qlonglong>(item.lParam));
    if (list->held) {
        list->pending.push_back(row);
        // The number the row will have once it joins the tree: 10 rows there and this the third
        // waiting give 10 + 3 - 1 = 12. The requested position is not used while held.
        return list->topLevelItemCount() + static_cast<int>(list->pending.size()) - 1;
    }
    const int at = std::clamp(item.iItem, 0, list->topLevelItemCount());
    list->insertTopLevelItem(at, row);
    // Sorting may have put the row somewhere other than at, so its real place is asked for.
    return list->indexOfTopLevelItem(row);
}

// The search begins after the given row, so -1 starts at row 0. A row must meet every flag that is
// set; with neither flag the next row is returned, and -1 means none is left.
LRESULT nextItem(QTreeWidget* list, WPARAM wParam, LPARAM flags) {
    const int after = static_cast<int>(static_cast<std::intptr_t>(wParam));
    for (int row = std::max(after + 1, 0); row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        const bool selected = (flags & LVNI_SELECTED) == 0 || item->isSelected();
        const bool focused = (flags & LVNI_FOCUSED) == 0 || list->currentItem() == item;
        if (selected && focused) {
            return row;
        }
    }
    return -1;
}

// Matches on lParam alone and returns the first such row, or -1.
LRESULT findItem(QTreeWidget* list, const LVFINDINFO& find) {
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        if (list->topLevelItem(row)->data(0, kParamRole).toLongLong() == find.lParam) {
            return row;
        }
    }
    return -1;
}

LRESULT getItem(QTreeWidget* list, LVITEM& item) {
    QTreeWidgetItem* row = rowOf(list, static_cast<WPARAM>(item.iItem));
    if (row == nullptr) {
        return FALSE;
    }
    item.lParam = static_cast<LPARAM>(row->data(0, kParamRole).toLongLong());
    item.state =
        (row->isSelected() ? LVIS_SELECTED : 0) | (list->currentItem() == row ? LVIS_FOCUSED : 0);
    return TRUE;
}

// The size counts bytes of UTF-8 and includes the closing null: cchTextMax 8 leaves room for 7.
// The result is the number of bytes copied, without the null.
LRESULT getItemText(QTreeWidgetItem* row, LVITEM& item) {
    if (row == nullptr || item.pszText == nullptr || item.cchTextMax <= 0) {
        return 0;
    }
    const QByteArray bytes = row->text(item.iSubItem).toUtf8();
    const int length = std::min<int>(static_cast<int>(bytes.size()), item.cchTextMax - 1);
    std::copy(bytes.begin(), bytes.begin() + length, item.pszText);
    item.pszText[length] = '\0';
    return length;
}

// stateMask says which bits to touch. Selection can be set or cleared, but the focus can only be
// given, not taken away.
LRESULT setItemState(QTreeWidget* list, QTreeWidgetItem* row, const LVITEM& item) {
    if (row == nullptr) {
        return FALSE;
    }
    if ((item.stateMask & LVIS_SELECTED) != 0) {
        if ((item.state & LVIS_SELECTED) != 0 &&
            list->selectionMode() == QAbstractItemView::SingleSelection) {
            // setSelected adds to the selection even in single mode, so the earlier row has to be
            // cleared first.
            list->clearSelection();
        }
        row->setSelected((item.state & LVIS_SELECTED) != 0);
    }
    if ((item.stateMask & LVIS_FOCUSED) != 0 && (item.state & LVIS_FOCUSED) != 0) {
        // NoUpdate moves the focus without changing which rows are selected.
        list->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
    }
    return TRUE;
}

} // namespace

QWidget* makeListView(HWND window, const CREATESTRUCT& create, QWidget* parent) {
    auto* list = new ListView(parent);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    // A tree widget starts with one column; here LVM_INSERTCOLUMN adds them all.
    list->setColumnCount(0);
    list->setSelectionMode((create.style & LVS_SINGLESEL) != 0
                               ? QAbstractItemView::SingleSelection
                               : QAbstractItemView::ExtendedSelection);
    // Without WS_TABSTOP the list takes the focus by a click but not by the Tab key.
    list->setFocusPolicy((create.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    const bool sorts = (create.style & LVS_NOSORTHEADER) == 0;
    list->header()->setSectionsClickable(sorts);
    list->header()->setSortIndicatorShown(sorts);
    list->setSortingEnabled(sorts);
    list->sorts = sorts;
    // Changes the program makes are made with the signals blocked.
    QObject::connect(list, &QTreeWidget::currentItemChanged, list,
                     [window] { notifyParent(window, LVN_ITEMCHANGED); });
    QObject::connect(list, &QTreeWidget::itemDoubleClicked, list,
                     [window] { notifyParent(window, NM_DBLCLK); });
    return list;
}

LRESULT listViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* record = windowRecord(window);
    // ListView has no Q_OBJECT, so qobject_cast can only go as far as QTreeWidget. The static_cast
    // relies on makeListView having made the widget.
    auto* list = static_cast<ListView*>(qobject_cast<QTreeWidget*>(record->widget.data()));
    // Keeps changes made by a message from coming back to the parent as notifications.
    QSignalBlocker quiet(list);
    // Other messages may count or look up rows, so the waiting ones must be in the tree first. The
    // four named here deal with waiting rows themselves.
    if (message != LVM_INSERTITEM && message != LVM_SETITEMTEXT && message != WM_SETREDRAW &&
        message != LVM_DELETEALLITEMS) {
        list->takePending();
    }
    switch (message) {
    case LVM_INSERTCOLUMN: {
        const auto* column = reinterpret_cast<const LVCOLUMN*>(lParam);
        const int at = std::clamp(static_cast<int>(wParam), 0, list->columnCount());
        list->setColumnCount(list->columnCount() + 1);
        QTreeWidgetItem* header = list->headerItem();
        // The new column appears at the end, so the titles move right, last first, to keep any
        // from being overwritten. Inserting at 1 among three copies title 2 to 3, then 1 to 2.
        for (int c = list->columnCount() - 1; c > at; --c) {
            header->setText(c, header->text(c - 1));
        }
        header->setText(at,
                        QString::fromUtf8((column->mask & LVCF_TEXT) != 0 ? column->pszText : ""));
        if ((column->mask & LVCF_WIDTH) != 0) {
            list->setColumnWidth(at, column->cx);
        }
        // The first column becomes the sort column as soon as it exists.
        if (list->columnCount() == 1 && list->sorts) {
            list->sortByColumn(0, Qt::AscendingOrder);
        }
        return at;
    }
    case LVM_INSERTITEM:
        return insertItem(list, *reinterpret_cast<const LVITEM*>(lParam));
    case LVM_SETITEMTEXT: {
        QTreeWidgetItem* row = newRowOf(list, wParam);
        const auto* item = reinterpret_cast<const LVITEM*>(lParam);
        if (row == nullptr) {
            return FALSE;
        }
        row->setText(item->iSubItem, QString::fromUtf8(item->pszText ? item->pszText : ""));
        return TRUE;
    }
    case LVM_GETITEMTEXT:
        return getItemText(rowOf(list, wParam), *reinterpret_cast<LVITEM*>(lParam));
    case LVM_GETITEM:
        return getItem(list, *reinterpret_cast<LVITEM*>(lParam));
    case LVM_DELETEITEM:
        if (QTreeWidgetItem* row = rowOf(list, wParam)) {
            // Deleting a row item also takes it out of its tree.
            delete row;
            return TRUE;
        }
        return FALSE;
    case LVM_DELETEALLITEMS:
        qDeleteAll(list->pending);
        // The pointers must go with the rows, or takePending would later add deleted ones.
        list->pending.clear();
        list->clear();
        return TRUE;
    case LVM_GETITEMCOUNT:
        return list->topLevelItemCount();
    case LVM_GETNEXTITEM:
        return nextItem(list, wParam, lParam);
    case LVM_FINDITEM:
        return findItem(list, *reinterpret_cast<const LVFINDINFO*>(lParam));
    case LVM_SETITEMSTATE:
        // Row -1 applies the change to every row.
        if (static_cast<int>(static_cast<std::intptr_t>(wParam)) == -1) {
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                setItemState(list, list->topLevelItem(row),
                             *reinterpret_cast<const LVITEM*>(lParam));
            }
            return TRUE;
        }
        return setItemState(list, rowOf(list, wParam), *reinterpret_cast<const LVITEM*>(lParam));
    case LVM_ENSUREVISIBLE:
        if (QTreeWidgetItem* row = rowOf(list, wParam)) {
            list->scrollToItem(row);
            return TRUE;
        }
        return FALSE;
    case LVM_SORTBYCOLUMN:
        list->sortByColumn(static_cast<int>(wParam),
                           lParam != 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
        return TRUE;
    case WM_SETREDRAW:
        if (wParam != FALSE) {
            list->release();
        } else {
            list->hold();
            // Unsorted, the rows keep the numbers insertItem returned, even when another message
            // moves them into the tree before drawing resumes.
            list->setSortingEnabled(false);
        }
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace platform
