/*
 * Turns a program group and its installed files into the text files a freedesktop menu is built
 * from. writeMenuGroup describes the group and writeMenuItem adds an entry per file; the category
 * made of X- and the group's id ties them together, so both need the same id. Command text is
 * escaped twice, first by execArgument for the Exec syntax, then by desktopStringValue for the
 * entry file.
 */
#include "setup/desktop_entries.h"

#include "setup/file_names.h"
#include "setup/file_types.h"
#include "setup/install_dir.h"
#include "setup/text_files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace setup {
namespace {

namespace fs = std::filesystem;

// A relative or empty value counts as unset, so the variable cannot make the result depend on the
// current directory.
std::string xdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    return joinPath(homeDirectory(), fallback);
}

// Works byte by byte, so a two-byte UTF-8 letter becomes two underscores. No slash survives, which
// keeps the result a single path component.
std::string safeName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        name += kept ? c : '_';
    }
    return name;
}

constexpr std::string_view reservedInExec = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view escapedInQuotes = "\"`$\\";

// The argument /a b/50% becomes "/a b/50%%", quotes included. The percent sign is doubled with or
// without quotes, because Exec reads a single one as the start of a field code. An empty argument
// is written as a pair of quotes, or it would vanish from the command.
std::string execArgument(std::string_view argument) {
    std::string written;
    const bool quote =
        argument.empty() || argument.find_first_of(reservedInExec) != std::string_view::npos;
    if (quote) {
        written += '"';
    }
    for (const char c : argument) {
        if (quote && escapedInQuotes.find(c) != std::string_view::npos) {
            written += '\\';
        }
        written += c;
        if (c == '%') {
            written += '%';
        }
    }
    if (quote) {
        written += '"';
    }
    return written;
}

bool isProgram(const std::string& path) {
    std::error_code error;
    // The error code overload turns a failed lookup into false instead of an exception.
    // Directories can carry execute permission too, hence the test for a regular file.
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

std::string directoryOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "/" : parent.string();
}

} // namespace

MenuFolders userMenuFolders() {
    return {xdgFolder("XDG_DATA_HOME", ".local/share"), xdgFolder("XDG_CONFIG_HOME", ".config")};
}

std::string menuGroupId(std::string_view title, std::string_view groupFile) {
    // Without a dot rfind gives npos and the whole name is kept. A bare ".GRP" leaves nothing, so
    // the title steps in: "Zandor!" gives "Zandor_".
    std::string_view stem = groupFile.substr(0, groupFile.rfind('.'));
    if (stem.empty()) {
        stem = title;
    }
    std::string id = safeName(stem);
    for (char& c : id) {
        if (c == '.') {
            c = '_';
        }
    }
    return id.empty() ? "_" : id;
}

bool writeMenuGroup(const MenuFolders& folders, const MenuGroup& group) {
    const std::string directoryFile = group.id + ".directory";
    const std::string directoryEntry =
        "[Desktop Entry]\nType=Directory\nName=" + desktopStringValue(group.title) + "\n";
    // The id goes into the XML unescaped, which relies on menuGroupId leaving only letters,
    // digits, '-' and '_'.
    const std::string menu = "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
                             "<Menu>\n"
                             "  <Name>Applications</Name>\n"
                             "  <Menu>\n"
                             "    <Name>" +
                             group.id +
                             "</Name>\n"
                             "    <Directory>" +
                             directoryFile +
                             "</Directory>\n"
                             "    <Include><Category>X-" +
                             group.id +
                             "</Category></Include>\n"
                             "  </Menu>\n"
                             "</Menu>\n";
    return writeTextFile(fs::path(folders.dataHome) / "desktop-directories" / directoryFile,
                         directoryEntry) &&
           writeTextFile(fs::path(folders.configHome) / "menus/applications-merged" /
                             (group.id + ".menu"),
                         menu);
}

std::string menuItemPath(const MenuFolders& folders, const MenuGroup& group,
                         const std::string& path) {
    // The extension stays in the name, so Zandor.Exe and Zandor.txt get separate entries.
    return (fs::path(folders.dataHome) / "applications" / group.id /
            (safeName(fs::path(path).filename().string()) + ".desktop"))
        .string();
}

bool writeMenuItem(const MenuFolders& folders, const MenuGroup& group, const std::string& path,
                   const std::string& name) {
    // This looks at the disk, so the file must be installed before its item is written; a missing
    // one would get an xdg-open entry.
    const bool program = isProgram(path);
    // The editor takes the file a file manager hands it, and shows the program's icon.
    const bool editor = program && fs::path(path).filename() == editorFileName;
    const std::vector<std::string> command =
        program ? std::vector<std::string>{path} : std::vector<std::string>{"xdg-open", path};
    const std::string icon = editor    ? std::string(programIconName)
                             : program ? "application-x-executable"
                                       : "text-x-generic";
    // The %f is added after desktopExecValue has run, which would turn it into %%f.
    std::string entry = "[Desktop Entry]\nType=Application\nName=" + desktopStringValue(name) +
                        "\nExec=" + desktopExecValue(command) + (editor ? " %f" : "") +
                        "\nPath=" + desktopStringValue(directoryOf(path)) + "\nIcon=" + icon +
                        "\nTerminal=false\nCategories=X-" + group.id + ";\n";
    if (editor) {
        entry += "MimeType=" + editorMimeTypes() + "\n";
        if (!installFileTypes(folders.dataHome)) {
            return false;
        }
    }
    return writeTextFile(menuItemPath(folders, group, path), entry);
}

// A backslash passes both layers: a\b is first quoted as "a\\b", then stored with four
// backslashes.
std::string desktopExecValue(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) {
            line += ' ';
        }
        line += execArgument(argument);
    }
    return desktopStringValue(line);
}

std::string desktopStringValue(std::string_view text) {
    std::string value;
    for (const char c : text) {
        // A raw newline would end the key's line, and the rest of the text could be read as
        // another key.
        switch (c) {
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\r':
            value += "\\r";
            break;
        default:
            value += c;
        }
    }
    return value;
}

} // namespace setup
