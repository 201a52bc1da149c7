/*
 * Works on path texts alone, without looking at the disk; only '/' separates directories.
 */
#include "path_names.h"

namespace frame {

std::string replaceExtension(std::string_view path, std::string_view extension) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    std::string result(path);
    // In "/a.b/song" the last dot lies before the name, so ".MID" is appended; in "/a.b/song.SCD"
    // it replaces ".SCD". A dot that starts the name is kept.
    if (dot != std::string_view::npos && dot > nameStart) {
        result.resize(dot);
    }
    result += extension;
    return result;
}

std::string directoryOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    // For "/x.MID" the part before the slash would be empty, so the root is returned by name.
    return slash == 0 ? std::string("/") : std::string(path.substr(0, slash));
}

std::string mainTitleText(std::string_view name) {
    std::string title = "Zandor!\u00A0- ";
    title += name;
    return title;
}

} // namespace frame
