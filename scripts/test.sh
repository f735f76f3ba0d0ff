#!/bin/sh
# Installs what is missing, builds Qinglan and runs every test.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$ROOT/build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export QTDB_DIR="$(mktemp -d)"
cd "$ROOT/build" && ctest --output-on-failure -j"$(nproc)"
