#include "sound_font_path.h"

#include <filesystem>

namespace gssynth {

std::string chooseSoundFont(const std::string& chosen) {
    if (!chosen.empty()) {
        return chosen;
    }
    // fluid-soundfont-gm sounds better than timgm6mb-soundfont; default-GM is whatever the
    // system's alternatives point at.
    static constexpr const char* kInstalled[] = {
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
    };
    for (const char* path : kInstalled) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            return path;
        }
    }
    return {};
}

} // namespace gssynth
