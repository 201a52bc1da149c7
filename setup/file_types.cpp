/*
 * Registers the editor's icon and file types with the user's desktop. The desktop entry's MimeType
 * value and the MIME package are both built from editorFileTypes, so a type added there reaches
 * both. The files are written before update-mime-database runs, since it builds the database from
 * the packages it finds.
 */
#include "setup/file_types.h"

#include "setup/text_files.h"

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kzqmidi::art {
extern const unsigned char programIconPng[];
extern const std::size_t programIconPngSize;
} // namespace kzqmidi::art

namespace setup {
namespace {

namespace fs = std::filesystem;

// The desktop's own tool, found on PATH and run without a shell; a desktop without it reads
// the package itself or not at all, which costs only the file association.
void updateMimeDatabase(const fs::path& folder) {
    const std::string program = "update-mime-database";
    const std::string where = folder.string();
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(where.c_str()),
                         nullptr};
    pid_t child = -1;
    // posix_spawnp returns an error number and does not report through errno, so any nonzero
    // result means no child to wait for.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        return;
    }
    int status = 0;
    // Waits so that no zombie is left, and starts again when a signal interrupts. The tool's exit
    // status is ignored.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

std::string editorMimeTypes() {
    std::string value;
    for (const FileType& type : editorFileTypes) {
        value += std::string(type.mimeType) + ";";
    }
    return value;
}

std::string mimePackageXml() {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const FileType& type : editorFileTypes) {
        // The table's texts are inserted unescaped, so they must not contain XML markup
        // characters.
        xml += std::string("  <mime-type type=\"") + type.mimeType + "\">\n    <comment>" +
               type.comment + "</comment>\n    <glob pattern=\"" + type.glob +
               "\"/>\n  </mime-type>\n";
    }
    return xml + "</mime-info>\n";
}

bool installFileTypes(const std::string& dataHome) {
    const fs::path data(dataHome);
    // The explicit size matters: PNG data contains zero bytes, which would cut a C string short.
    const std::string icon(reinterpret_cast<const char*>(kzqmidi::art::programIconPng),
                           kzqmidi::art::programIconPngSize);
    if (!writeTextFile(data / "icons/hicolor/32x32/apps" / (std::string(programIconName) + ".png"),
                       icon) ||
        !writeTextFile(data / "mime/packages/zandor.xml", mimePackageXml())) {
        return false;
    }
    updateMimeDatabase(data / "mime");
    return true;
}

} // namespace setup
