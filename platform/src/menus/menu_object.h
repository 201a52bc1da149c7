// The record behind a menu handle, and its Qt menu bar or popup.
#pragma once

#include "platform/menus.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <string>
#include <vector>

struct MenuItem {
    UINT flags;
    UINT id;
    std::string text;
    HMENU popup;
};

struct MenuObject {
    std::vector<MenuItem> items;
    bool isBar = false;
    HWND owner = nullptr;
    QPointer<QMenuBar> bar;
    QPointer<QMenu> popupMenu;
};

namespace platform {

// Makes the Qt widgets show the menu's items again after a change.
void showMenuChanges(HMENU menu);
QMenuBar* menuBarFor(HWND owner, HMENU menu);

} // namespace platform
