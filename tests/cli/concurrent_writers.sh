#!/bin/sh
# Two writers started together on one project: each pair ends as one of its
# two serial orders would, or one of the two stops with the busy message,
# exit 1, having changed nothing.
. "$(dirname "$0")/support/preamble.sh"
. "$(dirname "$0")/support/building.sh"
ROOMS=400
BUSY="正被其他程序修改，请稍后再试。"

building "$WORK/a.json" 甲
building "$WORK/b.json" 乙
# What each serial order leaves, made one step at a time on reference projects.
"$QTZ" import "$WORK/old.QTZ" "$WORK/a.json" >/dev/null || fail "import old"
"$QTZ" cool "$WORK/old.QTZ" >/dev/null 2>&1 || fail "cool old"
"$QTZ" import "$WORK/new.QTZ" "$WORK/a.json" >/dev/null || fail "import new"
"$QTZ" change "$WORK/new.QTZ" wall --set K=0.77 >/dev/null 2>&1 || fail "change new"
"$QTZ" cool "$WORK/new.QTZ" >/dev/null 2>&1 || fail "cool new"
"$QTZ" import "$WORK/imported.QTZ" "$WORK/b.json" >/dev/null || fail "import b"
"$QTZ" export "$WORK/imported.QTZ" > "$WORK/imported.out" || fail "export b"
"$QTZ" cool "$WORK/imported.QTZ" >/dev/null 2>&1 || fail "cool b"

# Runs "$1" and "$2" (qtz arguments after the project) at once on a fresh copy of a.json, cooled.
pair() {
    rm -f "$WORK"/p*
    "$QTZ" import "$WORK/p.QTZ" "$WORK/a.json" >/dev/null || fail "import p"
    "$QTZ" cool "$WORK/p.QTZ" >/dev/null 2>&1 || fail "cool p"
    # shellcheck disable=SC2086
    "$QTZ" $1 >/dev/null 2>"$WORK/err1" & first=$!
    # shellcheck disable=SC2086
    "$QTZ" $2 >/dev/null 2>"$WORK/err2" & second=$!
    wait $first; rc1=$?
    wait $second; rc2=$?
    for n in 1 2; do
        eval rc=\$rc$n
        [ "$rc" -eq 0 ] && continue
        [ "$rc" -eq 1 ] && grep -q "$BUSY" "$WORK/err$n" || fail "$1 + $2: writer $n exit $rc: $(cat "$WORK/err$n")"
    done
    left=$(cd "$WORK" && ls -d p.QTZ?* p*.tmp* p*.next.* p.lock 2>/dev/null)
    [ -z "$left" ] || fail "$1 + $2: $left left behind"
}
# The results of p are whole and its own (older than its data, where a change came last), and rom.dat is
# that of reference $1 or $2.
results_of() {
    "$QTZ" report "$WORK/p.QTZ" cool -o "$WORK/r.txt" --force --allow-stale 2>"$WORK/err" || fail "$3: results: $(cat "$WORK/err")"
    cmp -s "$WORK/prom.dat" "$WORK/$1rom.dat" || cmp -s "$WORK/prom.dat" "$WORK/$2rom.dat" || fail "$3: rom.dat of no serial order"
}
walls_all() {
    n=$("$QTZ" export "$WORK/p.QTZ" | grep -c "\"K\": $1,\$")
    [ "$n" -eq "$2" ] || fail "$3: $n walls with K=$1, not $2"
}

pair "cool $WORK/p.QTZ" "cool $WORK/p.QTZ"
results_of old old "cool + cool"

pair "cool $WORK/p.QTZ" "change $WORK/p.QTZ wall --set K=0.77"
results_of old new "cool + change"
[ $rc2 -ne 0 ] || walls_all 0.77 $((ROOMS * 19)) "cool + change"

pair "copy $WORK/p.QTZ --floor 1 --to 2-5 --yes" "change $WORK/p.QTZ wall --set K=0.77"
[ $rc2 -ne 0 ] || walls_all 0.77 $((ROOMS * 19)) "copy + change"
[ $rc1 -ne 0 ] || [ "$("$QTZ" rooms "$WORK/p.QTZ" | grep -c '^[2-5]')" -eq $((ROOMS / 10 * 4)) ] || fail "copy + change: floors 2-5"

pair "import $WORK/p.QTZ $WORK/b.json --force" "cool $WORK/p.QTZ"
if [ $rc1 -eq 0 ]; then
    "$QTZ" export "$WORK/p.QTZ" > "$WORK/p.out" || fail "import + cool: export"
    cmp -s "$WORK/p.out" "$WORK/imported.out" || fail "import + cool: the project is not the one imported"
    if "$QTZ" report "$WORK/p.QTZ" cool -o "$WORK/r.txt" --force --allow-stale 2>"$WORK/err"; then
        cmp -s "$WORK/prom.dat" "$WORK/importedrom.dat" || fail "import + cool: rom.dat of no serial order"
    else
        grep -q "请先进行空调冷负荷计算" "$WORK/err" || fail "import + cool: $(cat "$WORK/err")"
    fi
else
    results_of old old "import + cool"
fi
echo ok
