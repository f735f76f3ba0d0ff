#!/bin/sh
# The runs, the import and the breakdown give the same files and texts when no
# thread can be started, or only some (support/fault_shim.c), and on a single
# processor, as when they can: the work a thread would take is done by the
# command itself.
. "$(dirname "$0")/support/preamble.sh"
SHIM="${QINGLAN_FAULT_SHIM:?the fault shim (QINGLAN_FAULT_SHIM) is needed}"

# runs OUT [FROM]: a fresh project from the sample, every run and the
# breakdown, threads failing from the FROM-th start on when given, on a single
# processor when FROM is "one". Each runs in the same folder, as the reports
# name the project's path, and is moved to OUT.
runs() {
    out="$WORK/run"; rm -rf "$out"; mkdir -p "$out"
    name=$1
    case "${2:-}" in
        "") set -- "$QTZ" ;;
        one) set -- taskset -c "$(taskset -pc $$ | sed 's/.*: *//; s/[,-].*//')" "$QTZ" ;;
        *) set -- env QINGLAN_NO_THREADS="$2" LD_PRELOAD="$SHIM" "$QTZ" ;;
    esac
    "$@" import "$out/p.QTZ" "$SRC/samples/office.json" >/dev/null || fail "import ($name)"
    "$@" cool "$out/p.QTZ" > "$out/cool.txt" 2>&1 || fail "cool ($name): $(cat "$out/cool.txt")"
    "$@" heat "$out/p.QTZ" > "$out/heat.txt" 2>&1 || fail "heat ($name)"
    "$@" acheat "$out/p.QTZ" > "$out/acheat.txt" 2>&1 || fail "acheat ($name)"
    "$@" report "$out/p.QTZ" breakdown -o "$out/breakdown.txt" >/dev/null 2>&1 || fail "breakdown ($name)"
    "$@" export "$out/p.QTZ" > "$out/export.json" || fail "export ($name)"
    mv "$out" "$WORK/$name"
}
SRC="$2"
runs threads
for from in 1 2 3 4 one; do
    runs "from$from" "$from"
    for f in cool.txt heat.txt acheat.txt breakdown.txt export.json pfac.dat prom.dat; do
        cmp -s "$WORK/threads/$f" "$WORK/from$from/$f" || fail "$f differs with threads failing from start $from on"
    done
done
