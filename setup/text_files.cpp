/*
 * Writes the text to a sibling file whose name ends in ".new", then renames it into place; a
 * failed write or rename removes the sibling.
 */
#include "setup/text_files.h"

#include <fstream>
#include <system_error>

namespace setup {

bool writeTextFile(const std::filesystem::path& path, const std::string& text) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffer, so a full disk shows in the state tested next.
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace setup
