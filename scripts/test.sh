#!/bin/sh
# Installs what is missing, builds Qinglan and runs every test; then builds the
# command line alone, as a machine without the desktop program does.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/install-deps.sh"
# The second configuration compiles the core again; a compiler cache that
# ignores the build folder makes that a matter of seconds.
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

cmake -S "$ROOT" -B "$ROOT/build-nogui" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQINGLAN_GUI=OFF $LAUNCHER
cmake --build "$ROOT/build-nogui" -j"$(nproc)"
