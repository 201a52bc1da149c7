// Whole-file reads that take only regular files of a bounded size, and writes that replace
// a file atomically and durably, so that a failed or interrupted save never damages the file
// that was there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace files {

enum class ReadFault {
    None,
    CannotOpen,
    NotAFile, // a folder, a device or a pipe: reading it could block or never end
    TooLong,
};

struct WholeFile {
    ReadFault fault = ReadFault::None;
    std::vector<std::uint8_t> bytes;
};

// The bytes of a regular file of at most `maxSize` bytes; anything else is refused unread.
WholeFile readWholeFile(const std::filesystem::path& path, std::size_t maxSize);

// Writes the bytes to a new file beside the file `path` names (through any symbolic links),
// flushes it to the disk and renames it over that file. False, with the file left as it was
// and no new file left behind, when the target is not writable or any write fails. What an
// earlier save that was killed left behind is removed first.
bool replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace files
