#!/usr/bin/env bash
# fuzz/run.sh MINUTES [TARGET...]: builds the libFuzzer targets with clang in build-fuzz and
# runs each one named (every target when none is) for MINUTES, as many at once as nproc
# gives cores. New inputs are kept in build-fuzz/corpus/TARGET, a crash or a broken check
# in build-fuzz/crashes/TARGET; once it is fixed, copy the input into fuzz/corpus/TARGET so
# that ./test replays it for good. Prints the executions and findings of each target and
# fails when any target found something.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:?usage: fuzz/run.sh MINUTES [TARGET...]}
shift
out="$top/build-fuzz"
if (($# > 0)); then
    targets=("$@")
else
    targets=()
    for seeds in "$top"/fuzz/corpus/*/; do
        targets+=("$(basename "$seeds")")
    done
fi

if [[ ! -f "$out/build.ninja" ]]; then
    CXX=clang++ cmake -S "$top" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZANDOR_FUZZ=ON
fi
cmake --build "$out" --parallel "$(nproc)" --target "${targets[@]/%/_fuzzer}"

run_one() {
    local target=$1
    mkdir -p "$out/corpus/$target" "$out/crashes/$target"
    "$out/${target}_fuzzer" -max_total_time=$((minutes * 60)) -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$out/crashes/$target/" \
        "$out/corpus/$target" "$top/fuzz/corpus/$target" >"$out/$target.log" 2>&1 || true
}

for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= $(nproc))); do
        wait -n || true
    done
    run_one "$target" &
done
wait

status=0
for target in "${targets[@]}"; do
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log")
    findings=$(find "$out/crashes/$target" -type f | wc -l)
    printf '%-20s %12s execs %3d findings\n' "$target" "${execs:-?}" "$findings"
    if ((findings > 0)) || [[ -z $execs ]]; then
        status=1
    fi
done
exit $status
