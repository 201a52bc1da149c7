// Program Manager groups and items as freedesktop menu entries: a menu directory and a merged
// menu for the group, one desktop entry per item.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace setup {

// $XDG_DATA_HOME (else ~/.local/share) and $XDG_CONFIG_HOME (else ~/.config).
struct MenuFolders {
    std::string dataHome;
    std::string configHome;
};
MenuFolders userMenuFolders();

struct MenuGroup {
    std::string title;
    std::string id; // names the group's files and its category
};

// The group's id: the group file's name without extension ("KZQMIDI.GRP" gives "KZQMIDI"),
// the title when there is none; characters other than letters, digits, '-' and '_' become '_'.
std::string menuGroupId(std::string_view title, std::string_view groupFile);

// desktop-directories/<id>.directory and menus/applications-merged/<id>.menu. False when
// a file cannot be written.
bool writeMenuGroup(const MenuFolders& folders, const MenuGroup& group);

// applications/<id>/<file name>.desktop for the installed file: a program is started, any
// other file opened with xdg-open. False when it cannot be written.
bool writeMenuItem(const MenuFolders& folders, const MenuGroup& group, const std::string& path,
                   const std::string& name);

// The desktop entry's path of the item's file.
std::string menuItemPath(const MenuFolders& folders, const MenuGroup& group,
                         const std::string& path);

// The Exec value that runs the argument vector: each argument quoted where it holds a
// reserved character, '%' doubled, then written as a string value.
std::string desktopExecValue(const std::vector<std::string>& arguments);

// A string value: backslash, newline, tab and carriage return escaped.
std::string desktopStringValue(std::string_view text);

} // namespace setup
