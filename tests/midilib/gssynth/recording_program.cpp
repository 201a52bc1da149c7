// gssynth_recording_program WAV: records an organ note to WAV through the "file" output
// until it is killed.
#include "gs_test_support.h"

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    gssynth::GsSynthConfig config = gstest::offlineConfig();
    config.audioOutput = "file";
    config.wavFile = argv[1];
    gssynth::GsSynth synth(config);
    synth.send(gstest::programChange(0, 16));
    synth.send(gstest::noteOn(0, 60));
    for (;;) {
        ::pause();
    }
}
