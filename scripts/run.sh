#!/bin/sh
# Installs what is missing, builds Qinglan and starts the desktop program with
# the sample project (imported and computed once into ~/Qinglan/sample).
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$ROOT/build" -j"$(nproc)"
SAMPLE_DIR="${QINGLAN_SAMPLE_DIR:-$HOME/Qinglan/sample}"
SAMPLE="$SAMPLE_DIR/office.QTZ"
if [ ! -f "$SAMPLE" ] && [ -f "$ROOT/samples/office.json" ]; then
  mkdir -p "$SAMPLE_DIR"
  "$ROOT/build/bin/qtz" import "$SAMPLE" "$ROOT/samples/office.json"
  "$ROOT/build/bin/qtz" cool "$SAMPLE" --place 北京 >/dev/null || echo "the sample project was imported but its cooling run stopped; see the message above" >&2
fi
if [ -f "$SAMPLE" ]; then
  exec "$ROOT/build/bin/qinglan" "$SAMPLE"
fi
exec "$ROOT/build/bin/qinglan"
