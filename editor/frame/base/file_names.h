// The names a file dialog hands back, kept per kind of file between its dialogs.
#pragma once

#include <cstddef>

namespace frame {

// 80 characters and the terminating NUL.
constexpr std::size_t kFileNameBuffer = 81;

struct FileNames {
    char path[kFileNameBuffer] = {};
    char title[kFileNameBuffer] = {}; // the name without its directory
};

} // namespace frame
