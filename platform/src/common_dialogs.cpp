/*
 * Runs the Open and Save As dialogs for an OPENFILENAME request and writes the accepted path back
 * into the caller's buffers. A choice comes from the Qt dialog, from a test's responder or
 * straight from TakeOpenFileName, and in each case passes through takeChoice, which completes and
 * checks it. runFileDialog asks again after a refused choice until one is accepted or the person
 * cancels, while TakeOpenFileName tries its path once. The request is written to only after the
 * last check, so a cancelled or refused choice leaves it as it was.
 */
#include "platform/common_dialogs.h"

#include "dispatch_depth.h"
#include "file_names.h"
#include "platform/message_box.h"
#include "responders.h"
#include "window_frame.h"
#include "window_object.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

// The filter is a run of null-terminated texts in pairs, closed by an empty text:
// "Patches\0*.SCD\0\0" gives one pair. A null filter gives no pairs.
std::vector<std::pair<std::string, std::string>> parseFilters(const char* filter) {
    std::vector<std::pair<std::string, std::string>> pairs;
    while (filter != nullptr && *filter != '\0') {
        std::string description = filter;
        filter += description.size() + 1;
        // A last description without a pattern is dropped; reading on would run past the end of
        // the list.
        if (*filter == '\0')
            break;
        std::string pattern = filter;
        filter += pattern.size() + 1;
        pairs.emplace_back(description, pattern);
    }
    return pairs;
}

// "Patches" and "*.SCD;*.SYX" make "Patches (*.scd *.syx)"; a description that shows its
// patterns already stays as it is.
QString filterLabel(const std::string& description, const std::string& patterns) {
    QString label = QString::fromLocal8Bit(description.c_str());
    if (label.endsWith(QLatin1Char(')')))
        return label;
    QString shown = QString::fromLocal8Bit(patterns.c_str()).toLower();
    shown.replace(QLatin1Char(';'), QLatin1Char(' '));
    return QStringLiteral("%1 (%2)").arg(label, shown);
}

// Over the middle of the owner's whole window, frames included, and on the screen.
void centreOnOwner(QDialog& dialog, QWidget* owner) {
    // The size has to be settled first, because the centring below is worked out from it.
    dialog.adjustSize();
    const QMargins frame = frameMarginsOf(&dialog);
    const QSize outer = dialog.size().grownBy(frame);
    QRect area = QGuiApplication::primaryScreen() != nullptr
                     ? QGuiApplication::primaryScreen()->availableGeometry()
                     : QRect();
    // Without a visible owner the dialog is centred on the screen's free area.
    QRect around = area;
    if (owner != nullptr && owner->isVisible()) {
        QWidget* window = owner->window();
        around = QRect(frameTopLeftOf(window), window->size().grownBy(frameMarginsOf(window)));
    }
    // An owner 800 wide at x 100 and a dialog 600 wide give x = 100 + (800 - 600) / 2 = 200.
    QPoint place = around.topLeft() + QPoint((around.width() - outer.width()) / 2,
                                             (around.height() - outer.height()) / 2);
    if (!area.isEmpty()) {
        // QRect's right is left + width - 1, hence the + 1. A dialog 2000 wide on a 1920 screen
        // would get the upper limit -80; the max raises it to the left edge, since std::clamp
        // needs a lower limit no greater than the upper.
        place.setX(std::clamp(place.x(), area.left(),
                              std::max(area.left(), area.right() + 1 - outer.width())));
        place.setY(std::clamp(place.y(), area.top(),
                              std::max(area.top(), area.bottom() + 1 - outer.height())));
    }
    moveTopLevel(&dialog, place);
}

// Gives the chosen path in the local 8-bit encoding, or nullopt when the person cancels. Nothing
// is checked against the request here; takeChoice does that.
std::optional<std::string> askPerson(const FileDialogRecord& record, DWORD filterIndex) {
    ModalScope modal;
    WindowObject* owner = windowRecord(record.owner);
    QFileDialog dialog(owner != nullptr ? owner->widget.data() : nullptr,
                       record.save ? QStringLiteral("Save As") : QStringLiteral("Open"),
                       QString::fromLocal8Bit(record.initialDirectory.c_str()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // takeChoice asks the overwrite question itself, so with Qt's own the person would be asked
    // twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(record.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only an Open that demands an existing file restricts the choice; otherwise a name not yet on
    // disk can be typed.
    dialog.setFileMode(!record.save && (record.flags & OFN_FILEMUSTEXIST) != 0
                           ? QFileDialog::ExistingFile
                           : QFileDialog::AnyFile);
    QStringList filters;
    for (const auto& [description, pattern] : record.filters)
        filters << filterLabel(description, pattern);
    dialog.setNameFilters(filters);
    // Names match the patterns in any case, as on the original platform.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    // The index counts from 1, so 2 selects filters[1]; 0 or a number past the list leaves the
    // dialog's default filter.
    if (filterIndex >= 1 && filterIndex <= static_cast<DWORD>(filters.size()))
        dialog.selectNameFilter(filters[static_cast<int>(filterIndex) - 1]);
    if (!record.offeredFile.empty())
        dialog.selectFile(QString::fromLocal8Bit(record.offeredFile.c_str()));
    dialog.setWindowModality(Qt::ApplicationModal);
    centreOnOwner(dialog, owner != nullptr ? owner->widget.data() : nullptr);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toLocal8Bit().toStdString();
}

void refuse(HWND owner, const std::string& text, bool save) {
    MessageBox(owner, text.c_str(), save ? "Save As" : "Open", MB_OK | MB_ICONEXCLAMATION);
}

// The reason the dialog refuses a choice, or an empty text when it takes it.
std::string refusal(const OPENFILENAME& request, const std::string& path, bool save) {
    namespace fs = std::filesystem;
    // With an error code these calls report failure instead of throwing, and a path that can't be
    // examined counts as missing.
    std::error_code error;
    std::string name = fileNameOf(path);
    // Both limits include the closing null: with nMaxFile 128 a path of 127 bytes fits and one of
    // 128 is refused. The copies in takeChoice rely on this check.
    if (path.size() + 1 > request.nMaxFile ||
        (request.lpstrFileTitle != nullptr && name.size() + 1 > request.nMaxFileTitle))
        return path + "\nThe path is longer than " + std::to_string(request.nMaxFile - 1) +
               " characters. Choose a shorter name or another folder.";
    if ((request.Flags & OFN_PATHMUSTEXIST) != 0 && !fs::is_directory(folderOf(path), error))
        return path + "\nThe folder does not exist. Check the path and try again.";
    bool exists = fs::exists(path, error);
    if (!save && (request.Flags & OFN_FILEMUSTEXIST) != 0 && !exists)
        return path + "\nFile not found. Check the file name and try again.";
    return {};
}

// A name the person gave: checked and, when taken, written to the request as the dialog's
// answer; a refusal is shown and false returned.
bool takeChoice(OPENFILENAME* request, std::string path, bool save) {
    const std::string defaultExtension =
        request->lpstrDefExt != nullptr ? request->lpstrDefExt : "";
    // "bank" with the default "scd" becomes "bank.scd", while "bank.v2" has a dot and stays. This
    // comes before the checks so that they see the final length and name.
    if (!defaultExtension.empty() && fileNameOf(path).find('.') == std::string::npos)
        path += "." + defaultExtension;
    if (std::string reason = refusal(*request, path, save); !reason.empty()) {
        refuse(request->hwndOwner, reason, save);
        return false;
    }
    std::error_code error;
    if (save && (request->Flags & OFN_OVERWRITEPROMPT) != 0 &&
        std::filesystem::exists(path, error)) {
        std::string question = path + " already exists.\nDo you want to replace it?";
        // Any answer but Yes counts as a refusal, so runFileDialog shows the dialog again.
        if (MessageBox(request->hwndOwner, question.c_str(), "Save As",
                       MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return false;
    }
    std::string name = fileNameOf(path);
    std::memcpy(request->lpstrFile, path.c_str(), path.size() + 1);
    if (request->lpstrFileTitle != nullptr)
        std::memcpy(request->lpstrFileTitle, name.c_str(), name.size() + 1);
    // For "/home/a/bank.scd" the name starts at 16 - 8 = 8 and the extension at 8 + 4 + 1 = 13,
    // just after the dot. Without a dot the extension offset is the path's length, where the
    // closing null stands.
    request->nFileOffset = static_cast<WORD>(path.size() - name.size());
    std::size_t dot = name.rfind('.');
    request->nFileExtension =
        static_cast<WORD>(dot == std::string::npos ? path.size() : request->nFileOffset + dot + 1);
    return true;
}

BOOL runFileDialog(OPENFILENAME* request, bool save) {
    if (request == nullptr || request->lpstrFile == nullptr || request->nMaxFile == 0)
        return FALSE;
    // Built once before the loop, so each new round offers the same file and folder. strnlen keeps
    // the read inside the buffer even when it holds no null.
    FileDialogRecord record{
        request->hwndOwner,
        save,
        parseFilters(request->lpstrFilter),
        request->lpstrInitialDir != nullptr ? request->lpstrInitialDir : "",
        std::string(request->lpstrFile, strnlen(request->lpstrFile, request->nMaxFile)),
        request->lpstrDefExt != nullptr ? request->lpstrDefExt : "",
        request->Flags};
    for (;;) {
        const FileDialogResponder& responder = fileDialogResponder();
        std::optional<std::string> chosen =
            responder ? responder(record) : askPerson(record, request->nFilterIndex);
        if (!chosen || chosen->empty())
            return FALSE;
        if (takeChoice(request, *chosen, save))
            return TRUE;
    }
}

} // namespace
} // namespace platform

BOOL GetOpenFileName(OPENFILENAME* request) {
    return platform::runFileDialog(request, false);
}
BOOL GetSaveFileName(OPENFILENAME* request) {
    return platform::runFileDialog(request, true);
}
// Takes a path that is already known, without a dialog but with the same checks as Open. A refusal
// still shows its message box, and then FALSE is returned.
BOOL TakeOpenFileName(OPENFILENAME* request, const char* path) {
    if (request == nullptr || request->lpstrFile == nullptr || request->nMaxFile == 0 ||
        path == nullptr || *path == '\0')
        return FALSE;
    return platform::takeChoice(request, path, false) ? TRUE : FALSE;
}
