#include "whole_file.h"

#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace files {
namespace {

namespace fs = std::filesystem;

fs::path temporaryBeside(const fs::path& path) {
    std::random_device random;
    fs::path temporary = path;
    temporary += ".tmp" + std::to_string(random());
    return temporary;
}

// Opening for append changes nothing but tells whether a plain write would be allowed.
bool isWritableIfPresent(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        return !error;
    }
    if (!fs::is_regular_file(path, error)) {
        return false;
    }
    std::ofstream probe(path, std::ios::binary | std::ios::app);
    return probe.is_open();
}

} // namespace

std::optional<std::vector<std::uint8_t>> readWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool replaceFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    if (!isWritableIfPresent(path)) {
        return false;
    }
    const fs::path temporary = temporaryBeside(path);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (out.fail()) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    if (fs::exists(path, error)) {
        fs::permissions(temporary, fs::status(path, error).permissions(), error);
    }
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

} // namespace files
