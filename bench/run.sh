#!/usr/bin/env bash
# bench/run.sh BUILDDIR: builds and runs the MIDILib benchmarks against a JACK server with
# the dummy driver of its own, started and stopped here, then the built-in synthesizer's.
# It fails when the synthesizer drops an event, holds more voices than its polyphony or
# clips.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cmake --build "$build" --target midilib_bench synth_bench synth_memory_bench patch_send_bench \
    read_back_bench song_setup_bench explore_bench verify_bench library_bench
name="midilib-bench-$$"
state=$(mktemp -d)
trap '"$top/tests/midilib/jack_server.sh" stop "$name" "$state"; rm -rf "$state"' EXIT
"$top/tests/midilib/jack_server.sh" start "$name" "$state" 2>/dev/null
JACK_DEFAULT_SERVER=$name "$build/midilib_bench"
"$build/synth_bench"
# Every installed SoundFont, and those named in ZANDOR_BENCH_SOUNDFONTS (space-separated).
echo
for font in /usr/share/sounds/sf2/*.sf2 ${ZANDOR_BENCH_SOUNDFONTS:-}; do
    [[ -L $font ]] || "$build/synth_memory_bench" "$font"
done
JACK_DEFAULT_SERVER=$name QT_QPA_PLATFORM=offscreen "$build/patch_send_bench"
JACK_DEFAULT_SERVER=$name "$build/read_back_bench"
"$build/song_setup_bench"
"$build/explore_bench"
JACK_DEFAULT_SERVER=$name QT_QPA_PLATFORM=offscreen "$build/verify_bench"
QT_QPA_PLATFORM=offscreen "$build/library_bench"
