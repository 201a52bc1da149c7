#!/usr/bin/env bash
# jack_server.sh start|stop NAME STATEDIR: a JACK server with the dummy driver for the tests.
# The server name keeps parallel runs apart; the pid file lets stop end only this server.
set -euo pipefail
action=$1
name=$2
state=$3
pidfile="$state/jackd-$name.pid"
export JACK_NO_AUDIO_RESERVATION=1

case "$action" in
start)
    mkdir -p "$state"
    if [[ -f "$pidfile" ]] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
        # A server left by an interrupted run: it must be gone before its name is free.
        old=$(cat "$pidfile")
        kill "$old" || true
        for _ in $(seq 50); do
            kill -0 "$old" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$old" 2>/dev/null || true
    fi
    jackd --no-realtime --sync -n "$name" -d dummy -r 48000 -p 128 >"$state/jackd-$name.log" 2>&1 &
    echo $! >"$pidfile"
    if ! jack_wait -s "$name" -w -t 10 >/dev/null; then
        cat "$state/jackd-$name.log" >&2
        exit 1
    fi
    ;;
stop)
    if [[ -f "$pidfile" ]]; then
        pid=$(cat "$pidfile")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        rm -f "$pidfile"
    fi
    ;;
esac
