// List boxes.
#include "../window_object.h"
#include "control_classes.h"
#include "platform/controls.h"
#include "platform/messages.h"

#include <QListWidget>

namespace platform {

QWidget* makeListBox(HWND window, const CREATESTRUCT& create, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setSortingEnabled((create.style & LBS_SORT) != 0);
    list->setFocusPolicy((create.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    // Without LBS_NOTIFY nothing is connected, and the parent hears of neither selections nor
    // double clicks.
    if ((create.style & LBS_NOTIFY) != 0) {
        // Changes the program makes are made with the signals blocked.
        QObject::connect(list, &QListWidget::currentRowChanged, list,
                         [window] { notifyParent(window, LBN_SELCHANGE); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         [window] { notifyParent(window, LBN_DBLCLK); });
    }
    return list;
}

LRESULT listBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* record = windowRecord(window);
    auto* list = qobject_cast<QListWidget*>(record->widget.data());
    // Holds for the whole message, so rows added, removed or selected by the program send no
    // LBN_SELCHANGE.
    QSignalBlocker quiet(list);
    // Only these two messages carry a string in lParam. For the others it must not be read as a
    // pointer to text.
    QString text = message == LB_ADDSTRING || message == LB_INSERTSTRING
                       ? QString::fromLocal8Bit(reinterpret_cast<const char*>(lParam))
                       : QString();
    int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    switch (message) {
    case LB_RESETCONTENT:
        list->clear();
        return 0;
    case LB_ADDSTRING: {
        auto* item = new QListWidgetItem(text);
        list->addItem(item);
        // The row is asked for after adding, since a sorted list picks the place: "b" added to
        // "a", "c" returns 1.
        return list->row(item);
    }
    case LB_INSERTSTRING:
        // An index of -1, or one past the end, appends.
        if (index < 0 || index > list->count())
            index = list->count();
        list->insertItem(index, text);
        return index;
    case LB_DELETESTRING:
        if (index < 0 || index >= list->count())
            return LB_ERR;
        // takeItem hands ownership to the caller, so the item has to be deleted here.
        delete list->takeItem(index);
        return list->count();
    case LB_GETCOUNT:
        return list->count();
    case LB_SETCURSEL: {
        // An index outside the list clears the selection and returns LB_ERR, so -1 serves to
        // deselect.
        list->setCurrentRow(index >= 0 && index < list->count() ? index : -1);
        return index >= 0 && index < list->count() ? index : LB_ERR;
    }
    case LB_GETCURSEL:
        return list->currentRow() < 0 ? LB_ERR : list->currentRow();
    case LB_GETTEXT:
    case LB_GETTEXTLEN: {
        if (index < 0 || index >= list->count())
            return LB_ERR;
        // Sizes are bytes in the local encoding without the terminator, so the buffer needs one
        // byte more than LB_GETTEXTLEN returns.
        QByteArray bytes = list->item(index)->text().toLocal8Bit();
        if (message == LB_GETTEXTLEN)
            return bytes.size();
        auto* buffer = reinterpret_cast<char*>(lParam);
        std::copy(bytes.begin(), bytes.end(), buffer);
        buffer[bytes.size()] = '\0';
        return bytes.size();
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace platform
