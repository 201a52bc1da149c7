#!/usr/bin/env bash
# bench/startup.sh BUILDDIR [RUNS]: time from exec of Zandor.Exe to a usable main window
# with the start-up's About box and fanfare skipped (Fanfare=0), under a window manager
# (Xvfb and openbox of its own) and with a JACK server whose one client offers a MIDI input,
# so that no message box ends the start-up. Usable: the main window is shown and is the
# program's only window, and stays so for a second. Prints the median and the slowest of
# RUNS starts (default 10); the target is below 1000 ms.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
runs=${2:-10}
cmake --build "$build" --target zandor_editor >/dev/null
work=$(mktemp -d)
jack="zandor-startup-$$"
display=":$((100 + $$ % 800))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=
keyboard=
cleanup() {
    kill $keyboard $wm $xvfb 2>/dev/null || true
    "$top/tests/midilib/jack_server.sh" stop "$jack" "$work/jack"
    rm -rf "$work"
}
trap cleanup EXIT
"$top/tests/midilib/jack_server.sh" start "$jack" "$work/jack" 2>/dev/null
export JACK_DEFAULT_SERVER=$jack DISPLAY=$display
jack_midiseq keyboard 48000 >/dev/null 2>&1 &
keyboard=$!
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# One start: milliseconds until the main window is shown as the program's only window.
one_start() {
    local folder="$work/run-$RANDOM$RANDOM"
    mkdir -p "$folder"
    printf '[Zandor!]\nFanfare=0\n' >"$folder/KZQMIDI.INI"
    local begin shown pid windows main
    begin=$(now_ms)
    ZANDOR_WINDOWS_DIR=$folder XDG_RUNTIME_DIR=$folder ZANDOR_SYNTH_AUDIO=none \
        "$build/Zandor.Exe" >/dev/null 2>&1 &
    pid=$!
    main=
    until [[ -n $main ]]; do
        main=$(xdotool search --onlyvisible --pid "$pid" --name '^Zandor!' 2>/dev/null | head -1 || true)
    done
    shown=$(now_ms)
    while (($(now_ms) - shown < 1000)); do
        windows=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort -u || true)
        if [[ $windows != "$main" ]]; then
            echo "another window is open beside the main window" >&2
            kill "$pid"
            exit 1
        fi
        sleep 0.05
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $((shown - begin))
}

for _ in $(seq "$runs"); do one_start; done | sort -n | awk '{ t[NR] = $1 } END {
    printf "exec to a usable main window, Fanfare=0: median %d ms, slowest %d ms over %d starts (target < 1000 ms)\n",
        t[int((NR + 1) / 2)], t[NR], NR }'
