#!/bin/sh
# Kills each command that changes a project at one of its system calls that
# change a file, or fails that call with EIO (support/fault_shim.c), and then
# reads the project as a user would: its data, its cooling results with the
# breakdown from fac.dat, and its heat results must all be those of the
# state before the command or all of the state after it, and the next writer
# leaves no temporary file or journal behind. POINTS (default 6) calls per
# command and fault are tried, spread over its calls, the last ones always;
# POINTS 0 tries every call (scripts/fault-sweep.sh).
. "$(dirname "$0")/support/preamble.sh"
. "$(dirname "$0")/support/building.sh"
SHIM="${QINGLAN_FAULT_SHIM:?the fault shim (QINGLAN_FAULT_SHIM) is needed}"
POINTS="${3:-6}"
ROOMS=20
building "$WORK/a.json" 甲
building "$WORK/b.json" 乙
P="$WORK/cur/p.QTZ"

# The state a command starts from: the project and the data directory (the shared ACLoading).
use() { rm -rf "$WORK/cur"; cp -a "$WORK/$1" "$WORK/cur"; export QTDB_DIR="$WORK/cur/QTDB"; }
prepare() {
    rm -rf "$WORK/cur"; mkdir "$WORK/cur"; export QTDB_DIR="$WORK/cur/QTDB"
    "$QTZ" import "$P" "$WORK/a.json" >/dev/null || fail "import"
    for step in "$@"; do
        # shellcheck disable=SC2086
        "$QTZ" $step >/dev/null 2>&1 || fail "prepare: $step"
    done
    rm -rf "$WORK/before"; cp -a "$WORK/cur" "$WORK/before"
}
# What a user reads of the project: a file per reader, with its exit code and
# error (a recovery's warning aside, which only the first reader gives).
read_all() {
    out="$WORK/$1"; rm -rf "$out"; mkdir "$out"
    "$QTZ" export "$P" > "$out/export" 2>"$WORK/said"; echo "export $? $(grep -v 警告 "$WORK/said")" >> "$out/codes"
    for kind in cool breakdown heat; do
        "$QTZ" report "$P" $kind -o "$out/$kind.txt" --allow-stale 2>"$WORK/said"
        echo "$kind $? $(grep -v 警告 "$WORK/said")" >> "$out/codes"
    done
}
same() { diff -r "$WORK/$1" "$WORK/$2" >/dev/null 2>&1; }

# Runs "$@" under each chosen fault from the state prepared last.
sweep() {
    use before; read_all seen-before
    use before; "$QTZ" "$@" >/dev/null 2>&1 || fail "$*: without a fault"
    read_all seen-after
    use before
    QINGLAN_FAULT_COUNT="$WORK/count" LD_PRELOAD="$SHIM" "$QTZ" "$@" >/dev/null 2>&1 || fail "$*: counting"
    calls=$(cat "$WORK/count")
    if [ "$POINTS" -eq 0 ]; then step=1; else step=$((calls / POINTS + 1)); fi
    points=$(awk -v n="$calls" -v step="$step" 'BEGIN {
        for (i = 1; i <= n; i += step) print i
        for (i = n - 3; i <= n; i++) if (i > 0) print i }' | sort -n -u)
    echo "$1: $(echo $points | wc -w) of $calls calls, each killed and failed with EIO"
    for at in $points; do
        for fault in kill eio; do
            use before
            QINGLAN_FAULT=$fault QINGLAN_FAULT_AT=$at LD_PRELOAD="$SHIM" "$QTZ" "$@" >/dev/null 2>"$WORK/err"
            rc=$?
            if [ "$fault" = eio ] && [ $rc -ne 0 ] && [ $rc -ne 1 ]; then fail "$*: EIO at call $at/$calls: exit $rc"; fi
            read_all seen
            same seen seen-before || same seen seen-after ||
                fail "$*: $fault at call $at/$calls: neither the state before nor after ($(diff -r "$WORK/seen" "$WORK/seen-before" | head -3))"
            if [ "$fault" = eio ] && [ $rc -eq 1 ] && ! grep -q . "$WORK/err"; then fail "$*: EIO at call $at: exit 1 without a message"; fi
            "$QTZ" rotate "$P" 0 >/dev/null 2>&1 || fail "$*: $fault at call $at: the next writer: $(cat "$WORK/err")"
            left=$(cd "$WORK/cur" && ls -d p.QTZ?* p*.tmp* 2>/dev/null)
            [ -z "$left" ] || fail "$*: $fault at call $at/$calls: $left left after the next writer"
        done
    done
}

prepare "cool $P" "heat $P"
sweep import "$P" "$WORK/b.json" --force
prepare "cool $P" "heat $P" "change $P wall --set K=0.77"
sweep cool "$P"
sweep heat "$P"
prepare "cool $P" "heat $P"
sweep copy "$P" --floor 1 --to 2-3 --yes
sweep change "$P" wall --set K=0.77
sweep floor-height "$P" 3.3

# The book on a full disk: each call that writes it fails with ENOSPC, then
# with EIO. The command stops naming the file and leaves the book there before
# (none, or the old one) and no temporary beside it; a call after the book is
# in place may fail without harm, and then the book is whole.
if [ -x "$(dirname "$QTZ")/qtz-book" ]; then
    prepare "cool $P"
    B="$WORK/cur/book.pdf"
    QINGLAN_FAULT_COUNT="$WORK/count" LD_PRELOAD="$SHIM" "$QTZ" report "$P" book -o "$B" >/dev/null 2>&1 || fail "book: counting"
    calls=$(cat "$WORK/count")
    echo "book: $calls calls, each failed with ENOSPC and EIO"
    for at in $(seq 1 "$calls"); do
        for fault in enospc eio; do
            for old in "" "the old book"; do
                rm -f "$WORK/cur"/book.pdf*
                [ -z "$old" ] || echo "$old" > "$B"
                QINGLAN_FAULT=$fault QINGLAN_FAULT_AT=$at LD_PRELOAD="$SHIM" "$QTZ" report "$P" book -o "$B" --force \
                    >/dev/null 2>"$WORK/err"
                rc=$?
                what="book, $fault at call $at/$calls${old:+ over an old book}"
                if [ $rc -eq 0 ]; then
                    pdfinfo "$B" >/dev/null 2>&1 || fail "$what: exit 0 and an unreadable book"
                else
                    [ $rc -eq 1 ] || fail "$what: exit $rc"
                    grep -qF "$B" "$WORK/err" || fail "$what: the message does not name the book: $(cat "$WORK/err")"
                    if [ -z "$old" ]; then [ ! -e "$B" ] || fail "$what: a book is left"
                    else [ "$(cat "$B")" = "$old" ] || fail "$what: the old book is not kept"; fi
                fi
                left=$(cd "$WORK/cur" && ls -d book.pdf?* 2>/dev/null)
                [ -z "$left" ] || fail "$what: $left left"
            done
        done
    done
fi
echo ok
