/*
 * Turns one file into a LibraryEntry for the list and the search. The cheap tests of kind and file
 * type come first, then the whole file is read and summarized. A file that cannot be read still
 * becomes an entry, marked damaged with its reason, while one without a set-up gives nothing.
 */
#include "library_entry.h"

#include "files/setup_import.h"
#include "files/whole_file.h"
#include "search_words.h"

#include <ctime>
#include <sys/stat.h>

namespace library {
namespace {

namespace fs = std::filesystem;

std::string dateText(const struct stat& status) {
    std::tm local{};
    // localtime_r fills the caller's struct instead of a static one shared between threads; this
    // runs on the scanner's thread.
    localtime_r(&status.st_mtime, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::string readFault(files::ReadFault fault) {
    return fault == files::ReadFault::TooLong ? "too large for a set-up" : "cannot be read";
}

} // namespace

std::optional<LibraryEntry> readLibraryEntry(const fs::path& root, const fs::path& file) {
    const std::optional<SetUpKind> kind = kindOfFile(file);
    struct stat status {};
    // A pipe or a device is never opened; a folder named like a file is no file.
    if (!kind || ::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    LibraryEntry entry;
    entry.path = file.string();
    entry.name = file.filename().string();
    // A file directly in the root gives ".", shown as ""; with root "/sets", the file "/sets/a/x"
    // gives "a".
    const fs::path folder = file.parent_path().lexically_relative(root);
    entry.folder = folder == "." ? "" : folder.string();
    entry.kind = *kind;
    entry.date = dateText(status);
    const files::WholeFile bytes = files::readWholeFile(file, files::kMaxSetUpFileSize);
    if (bytes.fault != files::ReadFault::None) {
        entry.summary.damaged = true;
        entry.summary.reason = readFault(bytes.fault);
    } else {
        entry.summary = summarizeSetUp(*kind, bytes.bytes);
        if (!entry.summary.holdsSetUp) {
            return std::nullopt;
        }
    }
    // The line breaks keep the end of one field and the start of the next from matching as one
    // word.
    entry.searchText =
        lowerAscii(entry.name + "\n" + entry.summary.parts + "\n" + entry.summary.effects);
    return entry;
}

} // namespace library
