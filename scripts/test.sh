#!/bin/sh
# Installs what is missing, builds Qinglan and runs every test; then builds the
# command line alone, as a machine without the desktop program does, under the
# sanitizers, and runs its tests there.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/install-deps.sh"
# The second configuration compiles everything again, under the sanitizers; a
# compiler cache that ignores the build folder makes a repeated run of either
# a matter of seconds.
LAUNCHER=""
if command -v ccache >/dev/null; then
  LAUNCHER="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
  export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
fi
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo $LAUNCHER
cmake --build "$ROOT/build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export QTDB_DIR="$(mktemp -d)"
(cd "$ROOT/build" && ctest --output-on-failure -j"$(nproc)")

# The command line alone is built under AddressSanitizer and
# UndefinedBehaviorSanitizer, and its tests run again there (not the install
# tests, which package the first build). The fault shim is preloaded before
# the sanitizer runtime, hence the link-order check off. Leak and memory
# reports go to files, so one fails the run even where a test expected the
# program to fail; the UB checks stop the program with its message.
# -O1 with line tables only compiles in half the time of -O2 -g under the
# sanitizers, and their reports still name file and line.
SANITIZED="-O1 -g1 -gz -DNDEBUG"
cmake -S "$ROOT" -B "$ROOT/build-nogui" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQINGLAN_GUI=OFF -DQINGLAN_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$SANITIZED" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$SANITIZED" $LAUNCHER
cmake --build "$ROOT/build-nogui" -j"$(nproc)"
SANITIZER_LOGS=$(mktemp -d)
passed=1
(cd "$ROOT/build-nogui" &&
  ASAN_OPTIONS="verify_asan_link_order=0:log_path=$SANITIZER_LOGS/asan" \
  LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp" UBSAN_OPTIONS="print_stacktrace=1" \
  ctest --output-on-failure -j"$(nproc)" -E '^install_') || passed=0
if [ -n "$(ls "$SANITIZER_LOGS")" ]; then
  cat "$SANITIZER_LOGS"/*
  echo "the sanitizers reported the faults above" >&2
  passed=0
fi
[ "$passed" = 1 ]
