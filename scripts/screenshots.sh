#!/bin/sh
# Makes the README's pictures with `qinglan --grab`: the main window with the
# sample project and with a new one, the cooling calculation dialog with its
# results and the hourly chart. Run after a build: scripts/screenshots.sh [BUILD_DIR]
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
OUT="$ROOT/docs/screenshots"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# An offscreen screen of a common laptop's size, on which the main window is maximised.
echo '{"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96}]}' \
  > "$WORK/screen.json"
# Its own settings, so the pictured project joins no one's recent projects.
export QTDB_DIR="$WORK/QTDB" XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORM="offscreen:configfile=$WORK/screen.json"
mkdir -p "$OUT"
"$BUILD/bin/qtz" import "$WORK/office.QTZ" "$ROOT/samples/office.json"
"$BUILD/bin/qtz" cool "$WORK/office.QTZ" --place 北京 >/dev/null
for form in Form_Background:main-window Form_calculation:cooling-results Form_analyse:hourly-chart; do
  "$BUILD/bin/qinglan" "$WORK/office.QTZ" --grab "${form%%:*}" "$OUT/${form#*:}.png" 2>/dev/null
done
# A new project: the overview lists what the runs still need.
"$BUILD/bin/qtz" new "$WORK/new.QTZ" >/dev/null
"$BUILD/bin/qinglan" "$WORK/new.QTZ" --grab Form_Background "$OUT/new-project.png" 2>/dev/null
echo "pictures written to $OUT"
