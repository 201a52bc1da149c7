// What every command of zandor-gs shares: its messages on stderr, the patch arguments,
// and outputs written whole or not at all, never over an input.
#pragma once

#include "gs/patch_store.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace cli {

constexpr int kExitSuccess = 0;
constexpr int kExitDifferent = 1;
constexpr int kExitFailure = 2;

// Prints "zandor-gs: FILE: FAULT" and returns kExitFailure.
int fail(const std::string& file, const std::string& fault);
// Prints "zandor-gs: TEXT" and the command's usage, and returns kExitFailure.
int badUse(const std::string& text, const char* usage);

// The fault a message of the file readers names, in lower case for the command line.
std::string faultText(int message);

// False, with the fault reported, when the file holds no patch.
bool readPatch(const std::string& path, gs::PatchStore& store);

// Writes `bytes` to `output` through a new file renamed over it. False, with the fault
// reported and nothing written, when `output` is one of `inputs` or cannot be written.
bool writeOutput(const std::string& output, std::span<const std::uint8_t> bytes,
                 const std::vector<std::string>& inputs);

} // namespace cli
