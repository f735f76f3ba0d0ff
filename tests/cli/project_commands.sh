#!/bin/sh
# qtz new / info / import / export: exit codes and the round trip.
. "$(dirname "$0")/support/preamble.sh"

"$QTZ" new "$WORK/a.QTZ" || fail "new"
[ -f "$WORK/asys.dat" ] || fail "new made no siblings"
"$QTZ" new "$WORK/a.QTZ" 2>/dev/null && fail "new over an existing project without --force"
[ $? -eq 1 ] || fail "refusal exits 1"
"$QTZ" new "$WORK/a.QTZ" --force || fail "new --force"
"$QTZ" info "$WORK/a.QTZ" | grep -q "asys.dat" || fail "info names the siblings"
"$QTZ" frobnicate 2>/dev/null
[ $? -eq 2 ] || fail "usage error exits 2"

cat > "$WORK/in.json" <<'JSON'
{"system": {"City": "北京", "TotalArea": 50},
 "surfaces": [{"RoomNo": 1001, "FaceNo": 0, "RoomName": "会议室", "Width": 5, "K": 10}]}
JSON
"$QTZ" import "$WORK/b.QTZ" "$WORK/in.json" || fail "import"
"$QTZ" export "$WORK/b.QTZ" > "$WORK/out.json" || fail "export"
grep -q '"会议室"' "$WORK/out.json" || fail "export holds the room"
"$QTZ" import "$WORK/c.QTZ" "$WORK/out.json" || fail "re-import"
cmp -s "$WORK/bsys.dat" "$WORK/csys.dat" || fail "round trip of sys.dat"
echo '{"surfaces": [], "bogus": 1}' > "$WORK/bad.json"
"$QTZ" import "$WORK/d.QTZ" "$WORK/bad.json" 2>"$WORK/err"
[ $? -eq 1 ] || fail "bad interchange exits 1"
grep -q bogus "$WORK/err" || fail "the error names the key"
[ ! -e "$WORK/d.QTZ" ] || fail "nothing left by a refused import"
echo ok
