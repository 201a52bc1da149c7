/*
 * Keeps the window classes in one map keyed by case-folded name, with a mutex held around each
 * access to it. Registration stores its own copies of the name texts, and a lookup copies the
 * entry out and redirects its text pointers to those stored copies.
 */
#include "class_registry.h"

#include "text_compare.h"

#include <map>
#include <mutex>

namespace platform {
namespace {

struct ClassTable {
    std::mutex lock;
    std::map<std::string, WindowClass> classes;
    ATOM nextAtom = 0xC000;
};

ClassTable& table() {
    static ClassTable instance;
    return instance;
}

} // namespace

bool findWindowClass(const char* name, WindowClass* found) {
    if (name == nullptr)
        return false;
    // Must come before the lock: registerWindowClass takes the same mutex, which is not recursive.
    registerSystemClasses();
    ClassTable& t = table();
    std::lock_guard guard(t.lock);
    auto entry = t.classes.find(foldCase(name));
    if (entry == t.classes.end())
        return false;
    *found = entry->second;
    // These point into the map's entry, not into the copy, so they stay valid when the copy goes
    // away, as in GetClassInfo, but only until the class is unregistered.
    found->fields.lpszClassName = entry->second.name.c_str();
    found->fields.lpszMenuName =
        entry->second.menuName.empty() ? nullptr : entry->second.menuName.c_str();
    return true;
}

ATOM registerWindowClass(const WNDCLASS& fields, WidgetFactory makeWidget) {
    if (fields.lpszClassName == nullptr || fields.lpfnWndProc == nullptr)
        return 0;
    ClassTable& t = table();
    std::lock_guard guard(t.lock);
    std::string key = foldCase(fields.lpszClassName);
    if (t.classes.contains(key))
        return 0;
    // The stored fields still hold the caller's pointers, which may not last, hence the string
    // copies beside them. A menu given by number is no readable address and must not be copied as
    // text.
    WindowClass entry{fields, fields.lpszClassName,
                      fields.lpszMenuName != nullptr && !IS_INTRESOURCE(fields.lpszMenuName)
                          ? fields.lpszMenuName
                          : "",
                      makeWidget};
    t.classes.emplace(key, entry);
    return t.nextAtom++;
}

void unregisterClassesOf(HINSTANCE instance) {
    ClassTable& t = table();
    std::lock_guard guard(t.lock);
    std::erase_if(t.classes, [instance](const auto& entry) {
        // A null instance removes nothing, so classes registered without an owner stay.
        return entry.second.fields.hInstance == instance && instance != nullptr;
    });
}

} // namespace platform

BOOL UnregisterClass(const char* className, HINSTANCE instance) {
    if (className == nullptr)
        return FALSE;
    platform::ClassTable& t = platform::table();
    std::lock_guard guard(t.lock);
    auto entry = t.classes.find(platform::foldCase(className));
    if (entry == t.classes.end() || entry->second.fields.hInstance != instance)
        return FALSE;
    t.classes.erase(entry);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, const char* className, WNDCLASS* windowClass) {
    platform::WindowClass found;
    if (!platform::findWindowClass(className, &found))
        return FALSE;
    if (windowClass != nullptr)
        *windowClass = found.fields;
    return TRUE;
}
