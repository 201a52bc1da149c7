// synth_memory_bench SOUNDFONT: the resident memory of a process holding the built-in
// synthesizer with that SoundFont, idle on the default patch and after a 16-Part song.
// One SoundFont a process, so that what one run frees cannot hide another's.
#include "gm_song.h"
#include "gssynth/gs_synth.h"
#include "song_level.h"

#include <cstdio>
#include <unistd.h>

namespace {

long residentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: synth_memory_bench SOUNDFONT\n");
        return 2;
    }
    gssynth::GsSynthConfig config;
    config.soundFont = argv[1];
    config.audioOutput = "none";
    try {
        gssynth::GsSynth synth(config);
        const long idle = residentMegabytes();
        const midilib::test::GmSong song = midilib::test::makeGmSong(16);
        midilib::test::renderThroughSynth(synth, song, 2.0);
        std::printf("%-44s %8ld MB idle %8ld MB after a 16-Part song\n", argv[1], idle,
                    residentMegabytes());
    } catch (const gssynth::GsSynthError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
