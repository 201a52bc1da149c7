// Building and changing menus by command or by position.
#include "../window_object.h"
#include "menu_object.h"
#include "platform/resources.h"

#include <cstring>
#include <optional>

namespace platform {
namespace {

// Names the menu that really holds the item, perhaps a nested popup. The index holds only until
// that menu's items change.
struct Found {
    HMENU menu;
    std::size_t index;
};

// By command the popups are searched too; by position only the menu itself.
std::optional<Found> findItem(HMENU menu, UINT item, UINT flags) {
    if (menu == nullptr)
        return std::nullopt;
    if ((flags & MF_BYPOSITION) != 0) {
        if (item >= menu->items.size())
            return std::nullopt;
        return Found{menu, item};
    }
    // Plain items at this level are tried before any popup, so a nested duplicate of an id loses.
    // Popups and separators never match by command.
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& entry = menu->items[i];
        if ((entry.flags & MF_POPUP) == 0 && (entry.flags & MF_SEPARATOR) == 0 && entry.id == item)
            return Found{menu, i};
    }
    for (const MenuItem& entry : menu->items) {
        if ((entry.flags & MF_POPUP) != 0) {
            if (auto found = findItem(entry.popup, item, flags))
                return found;
        }
    }
    return std::nullopt;
}

// The bits an entry stores. MF_BYPOSITION is left out, because ModifyMenu passes one flags value
// for both the lookup and the new state.
constexpr UINT stateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR;

// With MF_POPUP the item argument is a menu handle cast to an integer, otherwise a command id; a
// popup entry gets id 0.
MenuItem makeItem(UINT flags, std::uintptr_t item, const char* text) {
    bool popup = (flags & MF_POPUP) != 0;
    return MenuItem{flags & stateFlags, popup ? 0 : static_cast<UINT>(item),
                    text != nullptr && (flags & MF_SEPARATOR) == 0 ? text : "",
                    popup ? reinterpret_cast<HMENU>(item) : nullptr};
}

// Recurses through popup rows, so nested templates become nested menus; only the top call may mark
// a bar.
HMENU buildMenu(const MenuItemTemplate* items, std::size_t count, bool isBar) {
    auto* menu = new MenuObject;
    menu->isBar = isBar;
    for (std::size_t i = 0; i < count; ++i) {
        const MenuItemTemplate& row = items[i];
        HMENU popup =
            (row.flags & MF_POPUP) != 0 ? buildMenu(row.popup, row.popupCount, false) : nullptr;
        menu->items.push_back(MenuItem{row.flags & stateFlags, popup != nullptr ? 0 : row.id,
                                       row.text != nullptr ? row.text : "", popup});
    }
    return menu;
}

// Changes just the bits in mask and returns their old value, or -1 when there is no such item.
// With MF_CHECKED | MF_GRAYED stored, a mask of MF_GRAYED | MF_DISABLED and flags 0, it returns
// MF_GRAYED and leaves MF_CHECKED.
int changeState(HMENU menu, UINT item, UINT flags, UINT mask) {
    auto found = findItem(menu, item, flags);
    if (!found)
        return -1;
    MenuItem& entry = found->menu->items[found->index];
    int previous = static_cast<int>(entry.flags & mask);
    entry.flags = (entry.flags & ~mask) | (flags & mask);
    showMenuChanges(found->menu);
    return previous;
}

} // namespace
} // namespace platform

HMENU LoadMenu(HINSTANCE module, const char* name) {
    HRSRC resource = FindResource(module, name, RT_MENU);
    return resource == nullptr ? nullptr
                               : LoadMenuIndirect(static_cast<const MenuTemplate*>(resource->data));
}

HMENU LoadMenuIndirect(const MenuTemplate* menuTemplate) {
    if (menuTemplate == nullptr)
        return nullptr;
    return platform::buildMenu(menuTemplate->items, menuTemplate->count, true);
}

HMENU CreateMenu() {
    auto* menu = new MenuObject;
    menu->isBar = true;
    return menu;
}

HMENU CreatePopupMenu() {
    return new MenuObject;
}

// Popups go down with the menu that holds them, so a popup may sit in only one menu and must not
// be destroyed on its own while still listed there.
BOOL DestroyMenu(HMENU menu) {
    if (menu == nullptr)
        return FALSE;
    for (const MenuItem& item : menu->items) {
        if (item.popup != nullptr)
            DestroyMenu(item.popup);
    }
    // The widgets go before the record because their signal handlers hold a raw pointer to it. If
    // Qt has deleted one already, its QPointer is null and the delete does nothing.
    delete menu->bar.data();
    delete menu->popupMenu.data();
    delete menu;
    return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, std::uintptr_t item, const char* text) {
    if (menu == nullptr)
        return FALSE;
    menu->items.push_back(platform::makeItem(flags, item, text));
    platform::showMenuChanges(menu);
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, std::uintptr_t item, const char* text) {
    auto found = platform::findItem(menu, position, flags);
    if (!found)
        return FALSE;
    // Replaces the whole entry: state bits missing from flags, a check mark for instance, are
    // lost.
    found->menu->items[found->index] = platform::makeItem(flags, item, text);
    platform::showMenuChanges(found->menu);
    return TRUE;
}

int EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    return platform::changeState(menu, item, flags, MF_GRAYED | MF_DISABLED);
}

int CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    return platform::changeState(menu, item, flags, MF_CHECKED);
}

int GetMenuState(HMENU menu, UINT item, UINT flags) {
    auto found = platform::findItem(menu, item, flags);
    return found ? static_cast<int>(found->menu->items[found->index].flags) : -1;
}

int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags) {
    auto found = platform::findItem(menu, item, flags);
    if (!found || buffer == nullptr || size <= 0)
        return 0;
    const std::string& text = found->menu->items[found->index].text;
    // One byte is kept for the terminator: "Open" into a buffer of 4 gives "Ope" and returns 3.
    std::size_t length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

int GetMenuItemCount(HMENU menu) {
    return menu == nullptr ? -1 : static_cast<int>(menu->items.size());
}

// -1 stands for a popup as well as for a position out of range.
UINT GetMenuItemID(HMENU menu, int position) {
    if (menu == nullptr || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return static_cast<UINT>(-1);
    const MenuItem& item = menu->items[static_cast<std::size_t>(position)];
    return (item.flags & MF_POPUP) != 0 ? static_cast<UINT>(-1) : item.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
    if (menu == nullptr || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return nullptr;
    return menu->items[static_cast<std::size_t>(position)].popup;
}
