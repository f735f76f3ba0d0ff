#!/bin/sh
# Kills qtz import --force and qtz cool at random moments: after each kill the
# project exports as one whole version with nothing left beside it, and
# fac.dat and rom.dat each hold the whole result of one run. KILLS (default 5) kills of each; run with 20 by hand:
#   sh tests/cli/kill_consistency.sh build/bin/qtz . 20
QTZ="$1"
KILLS="${3:-5}"
ROOMS="${ROOMS:-1000}"
set -u
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QTDB_DIR="$WORK/QTDB"
fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/support/building.sh"

# A random pause in seconds, below $1.
pause() { awk -v limit="$1" -v seed="$$$2" 'BEGIN { srand(seed); printf "%.3f", rand() * limit }'; }
seconds() { date +%s.%N; }

building "$WORK/a.json" 甲
ROOMS=$((ROOMS * 2)) building "$WORK/b.json" 乙
"$QTZ" import "$WORK/refa.QTZ" "$WORK/a.json" || fail "import a"
start=$(seconds)
"$QTZ" import "$WORK/refb.QTZ" "$WORK/b.json" || fail "import b"
window=$(echo "$start $(seconds)" | awk '{ print ($2 - $1) * 1.2 }')
"$QTZ" export "$WORK/refa.QTZ" > "$WORK/a.out" || fail "export a"
"$QTZ" export "$WORK/refb.QTZ" > "$WORK/b.out" || fail "export b"

whole_version() {
    "$QTZ" export "$WORK/p.QTZ" > "$WORK/p.out" 2>"$WORK/err" || fail "$1: export: $(cat "$WORK/err")"
    cmp -s "$WORK/p.out" "$WORK/a.out" || cmp -s "$WORK/p.out" "$WORK/b.out" || fail "$1: a mix of two versions"
    left=$(cd "$WORK" && ls -d p.QTZ?* 2>/dev/null)
    [ -z "$left" ] || fail "$1: $left left after the next command"
}
# The result files of a cooling run killed after an import (which empties
# them): each is whole, empty or the whole result of the version imported.
whole_results() {
    fac=$(wc -c < "$WORK/pfac.dat") rom=$(wc -c < "$WORK/prom.dat")
    [ "$fac" -eq 0 ] || [ "$fac" -eq $((19 * $2 * 464)) ] || fail "$1: fac.dat of $fac bytes"
    [ "$rom" -eq 0 ] || [ "$rom" -eq $(($2 * 488)) ] || fail "$1: rom.dat of $rom bytes"
}

"$QTZ" import "$WORK/p.QTZ" "$WORK/a.json" || fail "import p"
i=0
while [ $i -lt "$KILLS" ]; do
    i=$((i + 1))
    if [ $((i % 2)) -eq 0 ]; then json=a.json; else json=b.json; fi
    "$QTZ" import "$WORK/p.QTZ" "$WORK/$json" --force 2>/dev/null &
    sleep "$(pause "$window" "$i")"
    kill -9 $! 2>/dev/null
    wait $! 2>/dev/null
    whole_version "import kill $i"
done

"$QTZ" import "$WORK/p.QTZ" "$WORK/a.json" --force 2>/dev/null || fail "import a"
"$QTZ" cool "$WORK/p.QTZ" > /dev/null 2>&1 || fail "cool a"
"$QTZ" import "$WORK/p.QTZ" "$WORK/b.json" --force || fail "import b"
start=$(seconds)
"$QTZ" cool "$WORK/p.QTZ" > /dev/null 2>&1 || fail "cool b"
window=$(echo "$start $(seconds)" | awk '{ print ($2 - $1) * 1.2 }')
i=0
while [ $i -lt "$KILLS" ]; do
    i=$((i + 1))
    if [ $((i % 2)) -eq 0 ]; then json=b.json rooms=$((2 * ROOMS)); else json=a.json rooms=$ROOMS; fi
    "$QTZ" import "$WORK/p.QTZ" "$WORK/$json" --force || fail "import $json"
    "$QTZ" cool "$WORK/p.QTZ" > /dev/null 2>&1 &
    sleep "$(pause "$window" "$((100 + i))")"
    kill -9 $! 2>/dev/null
    wait $! 2>/dev/null
    whole_results "cool kill $i" $rooms
    whole_version "cool kill $i"
done
"$QTZ" cool "$WORK/p.QTZ" > /dev/null 2>&1 || fail "cool after the kills"
whole_results "the last cool" $rooms
echo ok
