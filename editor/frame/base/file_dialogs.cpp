/*
 * Runs the open and save dialogs for the file commands and carries the chosen directory over to
 * the next one. All three entry points build their request with requestFor, which points it at the
 * caller's FileNames, so the answer arrives there directly. The two that show a dialog share
 * runFileDialog, which keeps the open page disabled meanwhile; a file given by path needs no
 * dialog and skips that step.
 */
#include "file_dialogs.h"

#include "dialog_services.h"
#include "path_names.h"
#include "platform/common_dialogs.h"

namespace frame {
namespace {

constexpr DWORD kOpenFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
// Overwriting an existing file needs the user's consent. OFN_NOTESTFILECREATE leaves out the trial
// creation, so a file that cannot be created shows up only when the caller writes it.
constexpr DWORD kSaveFlags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOTESTFILECREATE;

// The request holds pointers into names and directory, not copies, so both must outlive it and
// directory must not change while it is in use.
OPENFILENAME requestFor(DWORD flags, const char* filter, FileNames& names,
                        const char* defaultExtension, const std::string& directory, HWND owner) {
    OPENFILENAME request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = filter;
    request.nFilterIndex = 1;
    request.lpstrFile = names.path;
    request.nMaxFile = sizeof names.path;
    request.lpstrFileTitle = names.title;
    request.nMaxFileTitle = sizeof names.title;
    request.lpstrInitialDir = directory.c_str();
    request.Flags = flags;
    request.lpstrDefExt = defaultExtension;
    return request;
}

BOOL runFileDialog(BOOL (*dialog)(OPENFILENAME*), DWORD flags, const char* filter, FileNames& names,
                   const char* defaultExtension, std::string& directory, HWND owner) {
    OPENFILENAME request = requestFor(flags, filter, names, defaultExtension, directory, owner);
    disablePage();
    const BOOL chosen = dialog(&request);
    // Comes before the result is looked at, so the page is enabled again after a cancel too.
    enablePage();
    if (chosen) {
        // Safe to assign only now that the dialog has returned, as the request pointed at the old
        // text; a cancel leaves the directory as it was.
        directory = directoryOf(names.path);
    }
    return chosen;
}

} // namespace

BOOL fileOpenDialog(const char* filter, FileNames& names, const char* defaultExtension,
                    std::string& directory, HWND owner) {
    // The dialog offers whatever the path buffer holds, so it is emptied here; fileSaveDialog
    // leaves it filled to offer the last name again.
    names.path[0] = '\0';
    return runFileDialog(GetOpenFileName, kOpenFlags, filter, names, defaultExtension, directory,
                         owner);
}

BOOL fileGivenToOpen(const char* path, const char* filter, FileNames& names,
                     const char* defaultExtension, std::string& directory, HWND owner) {
    names.path[0] = '\0';
    OPENFILENAME request =
        requestFor(kOpenFlags, filter, names, defaultExtension, directory, owner);
    if (!TakeOpenFileName(&request, path)) {
        // On refusal the directory keeps its value, so the next dialog starts where it would have.
        return FALSE;
    }
    directory = directoryOf(names.path);
    return TRUE;
}

BOOL fileSaveDialog(const char* filter, FileNames& names, const char* defaultExtension,
                    std::string& directory, HWND owner) {
    return runFileDialog(GetSaveFileName, kSaveFlags, filter, names, defaultExtension, directory,
                         owner);
}

} // namespace frame
