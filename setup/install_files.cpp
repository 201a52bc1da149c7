/*
 * Installs the tables of files and turns the result bits of VerInstallFile into a verdict per
 * file. installAllFiles walks the tables, installFileSet repeats a file while its verdict is
 * Retry, and judgeInstallResult picks the verdict, asking the user through SetupDialogs on a
 * failure. The install flags pass between the last two by reference, so a retry can differ from
 * the attempt before it. A cancel travels back as false and leaves the files already installed in
 * place.
 */
#include "setup/install_files.h"

#include "setup/file_names.h"
#include "setup/system_dir.h"
#include "setup/version_install.h"

#include <filesystem>
#include <system_error>

namespace setup {
namespace {

struct FailureMessage {
    std::uint32_t bit;
    int message;
};

// In order of precedence.
constexpr std::array<FailureMessage, 11> failureMessages = {{
    {VIF_WRITEPROT, 1014},
    {VIF_CANNOTREADDST, 1021},
    {VIF_OUTOFMEMORY, 1012},
    {VIF_FILEINUSE, 1015},
    {VIF_SHARINGVIOLATION, 1017},
    {VIF_ACCESSVIOLATION, 1016},
    {VIF_OUTOFSPACE, 1011},
    {VIF_CANNOTRENAME, 1020},
    {VIF_CANNOTDELETE, 1019},
    {VIF_CANNOTCREATE, 1018},
    {VIF_CANNOTREADSRC, 1013},
}};

constexpr std::uint32_t versionDifferences =
    VIF_MISMATCH | VIF_DIFFLANG | VIF_DIFFCODEPG | VIF_DIFFTYPE;

// Acts only when the result reports a temporary file and its name is known. An error from the
// removal is dropped, so it does not change the verdict.
void deleteTempFile(std::uint32_t result, const std::string& destination,
                    const std::string& tmpFile, SetupDialogs& dialogs) {
    if (!(result & VIF_TEMPFILE) || tmpFile.empty()) {
        return;
    }
    const std::string path = joinPath(destination, tmpFile);
    dialogs.showDebugText("TempFile=" + path);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

Verdict judgeInstallResult(std::uint32_t result, const InstallFile& file,
                           const std::string& destination, const std::string& tmpFile,
                           unsigned& installFlags, SetupDialogs& dialogs) {
    // Tested before the failures, so an older source ends this file as Done whatever other bits
    // are set.
    if (result & VIF_SRCOLD) {
        deleteTempFile(result, destination, tmpFile, dialogs);
        return Verdict::Done;
    }
    // Several bits can be set at once and the first matching row wins: VIF_WRITEPROT with
    // VIF_CANNOTCREATE shows 1014, not 1018.
    for (const FailureMessage& failure : failureMessages) {
        if (result & failure.bit) {
            deleteTempFile(result, destination, tmpFile, dialogs);
            const std::array<std::string, 1> arguments = {std::string(file.installedName)};
            const Answer answer = dialogs.setupMessage(failure.message, retryCancelBox, arguments);
            return answer == Answer::Retry ? Verdict::Retry : Verdict::Cancel;
        }
    }
    if (result & versionDifferences) {
        // The caller keeps this flag for the file's next attempt, which then installs despite the
        // difference without asking the user.
        installFlags |= VIFF_FORCEINSTALL;
        return Verdict::Retry;
    }
    return Verdict::Done;
}

bool installFileSet(SetupDialogs& dialogs, std::span<const InstallFile> table,
                    const std::string& destination, const std::string& sourceDir, int meterOffset) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const InstallFile& file = table[i];
        const std::string installedName(file.installedName);
        dialogs.showFileDescription(file.description);
        // Reset for each file, so a forced install does not carry over to the next one.
        unsigned installFlags = 0;
        for (Verdict verdict = Verdict::Retry; verdict == Verdict::Retry;) {
            // Pending messages go first: a press on Cancel has to be handled before
            // cancelConfirmed can see it.
            dialogs.dispatchPendingMessages();
            if (dialogs.cancelConfirmed()) {
                return false;
            }
            std::string curDir;
            std::string destDir;
            // destDir, as filled in here, goes to both the install and the verdict, so a temporary
            // file is looked for where it was made.
            VerFindFile(0, installedName, "", destination, curDir, destDir);
            std::string tmpFile;
            const std::uint32_t result =
                VerInstallFile(installFlags, std::string(file.sourceName), installedName, sourceDir,
                               destDir, curDir, tmpFile);
            verdict = result == 0 ? Verdict::Done
                                  : judgeInstallResult(result, file, destDir, tmpFile, installFlags,
                                                       dialogs);
            if (verdict == Verdict::Cancel) {
                return false;
            }
        }
        // In the second table the offset is 3, so its first file (i = 0) moves the meter to 4.
        dialogs.setMeterPosition(meterOffset + static_cast<int>(i) + 1);
    }
    return true;
}

bool installAllFiles(SetupDialogs& dialogs, const std::string& sourceDir,
                     const std::string& installDir, const std::string& systemDir) {
    for (const FileTable& table : fileTables) {
        const bool toSystem = table.target == InstallTarget::SystemDirectory;
        if (toSystem) {
            makeSystemDirectory(systemDir);
        }
        if (!installFileSet(dialogs, table.files, toSystem ? systemDir : installDir, sourceDir,
                            table.meterOffset)) {
            return false;
        }
    }
    return true;
}

} // namespace setup
