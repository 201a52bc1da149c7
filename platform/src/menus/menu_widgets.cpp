// Shows menus with Qt: a QMenuBar for a window's menu, a QMenu for each popup.
#include "../dialogs/dialog_widget.h"
#include "../window_object.h"
#include "menu_object.h"

#include <QApplication>
#include <QTimer>

namespace platform {
namespace {

// While the program handles a popup's opening, the bar must not be rebuilt under it.
int menuOpening = 0;

// Declared early because it and popupWidget call each other to fill nested menus.
void fillActions(QWidget* target, HMENU menu);

QMenu* popupWidget(HMENU popup, HWND owner, HMENU bar) {
    popup->owner = owner;
    // The QMenu is made once and reused, so the handler is connected once however often the menu
    // is refilled.
    if (popup->popupMenu == nullptr) {
        popup->popupMenu = new QMenu;
        // The program sees the menu open before it shows, and may change it.
        QObject::connect(popup->popupMenu, &QMenu::aboutToShow, popup->popupMenu, [popup, bar] {
            if (popup->owner == nullptr)
                return;
            // A counter, not a flag, since these messages can lead to another popup opening before
            // they return.
            ++menuOpening;
            SendMessage(popup->owner, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
            SendMessage(popup->owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
            --menuOpening;
        });
    }
    fillActions(popup->popupMenu, popup);
    return popup->popupMenu;
}

// Finds the window's own menu, for WM_INITMENU; falls back to the given menu when the owner has no
// record or no menu.
HMENU rootOf(HMENU menu) {
    WindowObject* record = windowRecord(menu->owner);
    return record != nullptr && record->menu != nullptr ? record->menu : menu;
}

void fillActions(QWidget* target, HMENU menu) {
    // actions() returns a copy, so removing while looping is fine. A submenu's action belongs to
    // its QMenu and is reused; another action may be emitting the very signal that led here, hence
    // deleteLater instead of delete.
    for (QAction* action : target->actions()) {
        target->removeAction(action);
        if (action->menu() == nullptr)
            action->deleteLater();
    }
    for (const MenuItem& item : menu->items) {
        bool enabled = (item.flags & (MF_GRAYED | MF_DISABLED)) == 0;
        QString text = QString::fromLocal8Bit(item.text.c_str());
        if ((item.flags & MF_SEPARATOR) != 0) {
            auto* separator = new QAction(target);
            separator->setSeparator(true);
            target->addAction(separator);
            continue;
        }
        if ((item.flags & MF_POPUP) != 0 && item.popup != nullptr) {
            QMenu* sub = popupWidget(item.popup, menu->owner, rootOf(menu));
            sub->setTitle(text);
            sub->menuAction()->setEnabled(enabled);
            target->addAction(sub->menuAction());
            continue;
        }
        auto* action = new QAction(text, target);
        action->setEnabled(enabled);
        action->setCheckable((item.flags & MF_CHECKED) != 0);
        action->setChecked((item.flags & MF_CHECKED) != 0);
        UINT id = item.id;
        bool onBar = menu->isBar;
        QObject::connect(action, &QAction::triggered, action, [menu, id, onBar] {
            if (menu->owner == nullptr)
                return;
            // An item placed directly on the bar opens no popup, so the WM_INITMENU that a popup's
            // opening would send is sent here.
            if (onBar)
                SendMessage(menu->owner, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
            SendMessage(menu->owner, WM_COMMAND, id, 0);
        });
        target->addAction(action);
    }
}

} // namespace

QMenuBar* menuBarFor(HWND owner, HMENU menu) {
    // Set first, because fillActions passes the owner on to the popups.
    menu->owner = owner;
    if (menu->bar == nullptr)
        menu->bar = new QMenuBar;
    fillActions(menu->bar, menu);
    return menu->bar;
}

void showMenuChanges(HMENU menu) {
    if (menu->bar != nullptr) {
        // Rebuilding the bar while one of its popups is open would pull it away.
        if (QApplication::activePopupWidget() != nullptr || menuOpening > 0) {
            // Runs once control returns to the event loop. With the bar as context the call is
            // dropped if the bar is deleted, and DestroyMenu deletes it before the menu the lambda
            // points to.
            QTimer::singleShot(0, menu->bar, [menu] { fillActions(menu->bar, menu); });
            return;
        }
        fillActions(menu->bar, menu);
    }
    if (menu->popupMenu != nullptr)
        fillActions(menu->popupMenu, menu);
}

} // namespace platform

BOOL SetMenu(HWND window, HMENU menu) {
    WindowObject* record = platform::windowRecord(window);
    if (record == nullptr)
        return FALSE;
    auto* dialog = dynamic_cast<platform::DialogWidget*>(record->widget.data());
    if (dialog == nullptr)
        return FALSE;
    // Stored before the bar is built, because rootOf reads it while the popups are filled.
    record->menu = menu;
    if (menu == nullptr) {
        dialog->setMenuBarWidget(nullptr);
        return TRUE;
    }
    menu->isBar = true;
    dialog->setMenuBarWidget(platform::menuBarFor(window, menu));
    return TRUE;
}

HMENU GetMenu(HWND window) {
    WindowObject* record = platform::windowRecord(window);
    return record == nullptr ? nullptr : record->menu;
}

BOOL DrawMenuBar(HWND window) {
    HMENU menu = GetMenu(window);
    if (menu == nullptr)
        return FALSE;
    platform::showMenuChanges(menu);
    return TRUE;
}
