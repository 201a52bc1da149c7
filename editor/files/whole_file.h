// Whole-file reads, and writes that replace a file atomically so that a failed save never
// damages the file that was there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace files {

// The file's bytes; none when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path);

// Writes the bytes to a new file beside `path` and renames it over `path`. False, with
// `path` left as it was, when the target is not writable or any write or close fails.
bool replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace files
