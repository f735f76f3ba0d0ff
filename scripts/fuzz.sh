#!/bin/sh
# Runs each libFuzzer target for SECONDS (default 60) under ASan and UBSan,
# then keeps in tests/fuzz/corpus/ the inputs of the old and new corpus that
# add coverage. A crash stops the run and leaves
# its input in build-fuzz/crashes/: add it to the target's corpus folder, where
# the normal build replays it as a regression test.
set -e
SECONDS_EACH="${1:-60}"
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build-fuzz"
command -v clang++ >/dev/null || { echo "fuzz.sh needs clang (scripts/install-deps.sh)"; exit 1; }
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQINGLAN_FUZZ=ON >/dev/null
# The generators of the shipped data run in this build too; their leaks are not what is fuzzed.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$BUILD" -j"${JOBS:-6}" --target fuzz_import fuzz_records fuzz_table fuzz_gbxml fuzz_results
mkdir -p "$BUILD/crashes"
for target in fuzz_import fuzz_records fuzz_table fuzz_gbxml fuzz_results; do
    echo "== $target, $SECONDS_EACH s"
    shipped="$ROOT/tests/fuzz/corpus/$target" work="$BUILD/corpus/$target" kept="$BUILD/corpus/$target.kept"
    rm -rf "$work" "$kept"
    mkdir -p "$work" "$kept"
    cp "$shipped"/* "$work"/
    "$BUILD/bin/$target" -max_total_time="$SECONDS_EACH" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$BUILD/crashes/$target-" "$work"
    # The shipped corpus keeps only the inputs that add coverage.
    "$BUILD/bin/$target" -merge=1 "$kept" "$shipped" "$work" 2>/dev/null
    rm -f "$shipped"/*
    cp "$kept"/* "$shipped"/
done
