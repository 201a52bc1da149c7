/*
 * Opens the file named on the command line by sorting it into one of three kinds by its extension
 * and passing it through fileGivenToOpen. Only an accepted name goes on to the import, the
 * multi-part load or the patch opening, which work from the file names kept in frameState().
 */
#include "start_up_file.h"

#include "file_commands.h"
#include "files/multi_part_load.h"
#include "files/setup_commands.h"
#include "frame/base/file_dialogs.h"
#include "frame/base/frame_state.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace frame {
namespace {

enum class Kind { Patch, SetUp, MultiPartSound };

struct ExtensionRow {
    const char* extension;
    Kind kind;
};

constexpr ExtensionRow kKinds[] = {
    {".syx", Kind::SetUp},
    {".mid", Kind::SetUp},
    {".mff", Kind::SetUp},
    {".mps", Kind::MultiPartSound},
};

// Compares in lower case, so "SONG.MID" is a set-up. A name with no extension, or with one outside
// the table such as ".scd", counts as a patch. The lambda takes an unsigned char because
// std::tolower is undefined for negative values.
Kind kindOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const ExtensionRow& row : kKinds) {
        if (extension == row.extension) {
            return row.kind;
        }
    }
    return Kind::Patch;
}

} // namespace

void openStartUpFile(const char* path) {
    if (path == nullptr || *path == '\0') {
        return;
    }
    // The name is only ever a file name: no shell sees it, and the dialog's checks apply to
    // it as to a typed one, relative to where the program was started.
    std::error_code error;
    // The error_code overload reports a failure instead of throwing; the path is then used as it
    // was given.
    std::filesystem::path given = std::filesystem::absolute(path, error);
    if (error) {
        given = path;
    }
    // Folds "." and ".." in the text alone, without asking the file system: "/a/b/../x.syx"
    // becomes "/a/x.syx".
    const std::string full = given.lexically_normal().string();
    FrameState& state = frameState();
    switch (kindOf(given)) {
    case Kind::SetUp:
        if (fileGivenToOpen(full.c_str(), kImportFilter, state.importFileNames, "SYX",
                            state.fileDirectories.szDirSCD, state.hwndMain)) {
            files::importSetUpFile(state.importFileNames.path);
        }
        return;
    case Kind::MultiPartSound:
        if (fileGivenToOpen(full.c_str(), kMpsFilter, state.mpsFileNames, "MPS",
                            state.fileDirectories.szDirMPS, state.hwndMain)) {
            files::loadMultiPartSound(state.mpsFileNames.path, state.mpsFileNames.title,
                                      state.hwndMain);
        }
        return;
    case Kind::Patch:
        if (fileGivenToOpen(full.c_str(), kScdFilter, state.scdFileNames, "SCD",
                            state.fileDirectories.szDirSCD, state.hwndMain)) {
            openChosenPatch();
        }
        return;
    }
}

} // namespace frame
