// Drop-down lists.
#include "../widget_text.h"
#include "../window_object.h"
#include "control_classes.h"
#include "platform/controls.h"
#include "platform/messages.h"

#include <QComboBox>

namespace platform {
namespace {

QString textParameter(LPARAM lParam) {
    return QString::fromLocal8Bit(reinterpret_cast<const char*>(lParam));
}

// Expects the items to be in order already. Equal texts count as smaller, so a new one goes after
// them: "Pear" added to "apple", "pear" gets position 2.
int sortedPosition(const QComboBox* combo, const QString& text) {
    int position = 0;
    while (position < combo->count() &&
           QString::compare(combo->itemText(position), text, Qt::CaseInsensitive) <= 0)
        ++position;
    return position;
}

} // namespace

QWidget* makeComboBox(HWND window, const CREATESTRUCT& create, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    DWORD kind = create.style & 0x3;
    combo->setEditable(kind == CBS_DROPDOWN || kind == CBS_SIMPLE);
    combo->setFocusPolicy((create.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    // The height given at creation is taken as room for the open list: 120 with a font height of
    // 16 shows 7 rows. The inner max prevents a division by zero, the outer one keeps at least one
    // row.
    combo->setMaxVisibleItems(std::max(1, create.cy / std::max(1, combo->fontMetrics().height())));
    // Qt emits activated for a choice by the user, even of the item already shown. Comparing with
    // shownSelection drops that case, and storing the index first lets the parent's handler find
    // it up to date.
    QObject::connect(combo, &QComboBox::activated, combo, [window](int index) {
        WindowObject* record = windowRecord(window);
        if (record == nullptr || record->control.shownSelection == index)
            return;
        record->control.shownSelection = index;
        notifyParent(window, CBN_SELCHANGE);
    });
    return combo;
}

LRESULT comboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* record = windowRecord(window);
    auto* combo = qobject_cast<QComboBox*>(record->widget.data());
    // Reads the index back after setting it, so that shownSelection matches what the widget really
    // took.
    auto select = [&](int index) {
        QSignalBlocker quiet(combo);
        combo->setCurrentIndex(index);
        record->control.shownSelection = combo->currentIndex();
    };
    switch (message) {
    case CB_RESETCONTENT:
        combo->clear();
        record->control.shownSelection = -1;
        return 0;
    case CB_ADDSTRING: {
        QString text = textParameter(lParam);
        int position =
            (record->style & CBS_SORT) != 0 ? sortedPosition(combo, text) : combo->count();
        QSignalBlocker quiet(combo);
        combo->insertItem(position, text);
        // Qt may select the first item added to an empty list by itself, so the selection is set
        // explicitly. With item 2 shown, an insertion at 1 moves it to 3, and one at 3 leaves it
        // at 2. With nothing shown, -1 stays -1.
        combo->setCurrentIndex(record->control.shownSelection >= position
                                   ? record->control.shownSelection + 1
                                   : record->control.shownSelection);
        record->control.shownSelection = combo->currentIndex();
        return position;
    }
    case CB_INSERTSTRING: {
        int position = static_cast<int>(static_cast<std::intptr_t>(wParam));
        // An index of -1, or one past the end, appends. CBS_SORT plays no part here.
        if (position < 0 || position > combo->count())
            position = combo->count();
        QSignalBlocker quiet(combo);
        combo->insertItem(position, textParameter(lParam));
        return position;
    }
    case CB_DELETESTRING: {
        int position = static_cast<int>(wParam);
        if (position < 0 || position >= combo->count())
            return CB_ERR;
        QSignalBlocker quiet(combo);
        combo->removeItem(position);
        // Removing an earlier row shifts the selected one: with 3 shown, deleting row 0 leaves 2.
        record->control.shownSelection = combo->currentIndex();
        return combo->count();
    }
    case CB_GETCOUNT:
        return combo->count();
    case CB_SETCURSEL: {
        int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
        // An index of -1 is the way to clear the selection, and it too returns CB_ERR.
        if (index < 0 || index >= combo->count()) {
            select(-1);
            return CB_ERR;
        }
        select(index);
        return index;
    }
    case CB_GETCURSEL:
        return combo->currentIndex() < 0 ? CB_ERR : combo->currentIndex();
    case CB_GETLBTEXT:
    case CB_GETLBTEXTLEN: {
        int index = static_cast<int>(wParam);
        if (index < 0 || index >= combo->count())
            return CB_ERR;
        // The length counts bytes in the local encoding, not characters, and leaves out the
        // terminator. The buffer must therefore hold one byte more than CB_GETLBTEXTLEN returns.
        QByteArray text = combo->itemText(index).toLocal8Bit();
        if (message == CB_GETLBTEXTLEN)
            return text.size();
        auto* buffer = reinterpret_cast<char*>(lParam);
        std::copy(text.begin(), text.end(), buffer);
        buffer[text.size()] = '\0';
        return text.size();
    }
    case CB_FINDSTRINGEXACT: {
        // The search begins after the given item and wraps round: with 4 items and wParam 1 it
        // tries 2, 3, 0, 1. A wParam of -1 starts at the top, and an empty list never reaches the
        // modulo.
        int from = static_cast<int>(static_cast<std::intptr_t>(wParam)) + 1;
        QString wanted = textParameter(lParam);
        for (int i = 0; i < combo->count(); ++i) {
            int index = (from + i) % combo->count();
            if (QString::compare(combo->itemText(index), wanted, Qt::CaseInsensitive) == 0)
                return index;
        }
        return CB_ERR;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace platform
