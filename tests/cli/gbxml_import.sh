#!/bin/sh
# qtz import-gbxml: a new project from a gbXML file that the three runs and every report work on;
# a refused file writes nothing.
. "$(dirname "$0")/support/preamble.sh"
FIX="$2/tests/core/gbxml/fixtures"
PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3
A="$WORK/a.QTZ"

"$QTZ" import-gbxml "$A" "$FIX/two_storey_metres.xml" --summary "$WORK/summary.json" >"$WORK/out" 2>"$WORK/err" || fail "import: $(cat "$WORK/err")"
grep -q "房间 4 个" "$WORK/out" || fail "the summary counts the rooms"
grep -q "北京" "$WORK/out" || fail "the summary names the station"
# 北京's station lies at 39°48′N 116°28′E; from 39.93°N 116.28°E that is
# 0.13° × 111.19 km = 14.5 km north and 0.1867° × 111.19 km × cos 39.87° = 15.9 km east: 21.5 km.
"$PY" - "$WORK/summary.json" <<'PY' || fail "the JSON summary"
import json, sys
s = json.load(open(sys.argv[1], encoding="utf-8"))
assert s["rooms"] == 4, s["rooms"]
assert s["city"] == "北京", s["city"]
assert 21.0 < s["stationDistanceKm"] < 22.0, s["stationDistanceKm"]
kinds = {k["kind"]: k for k in s["kinds"]}
assert kinds["外墙"]["rows"] == 12 and abs(kinds["外墙"]["area"] - 192) < 1e-6, kinds["外墙"]
assert abs(kinds["外窗"]["area"] - 16.8) < 1e-6, kinds["外窗"]
assert any("A12" in n["ids"] for n in s["skipped"])
PY

"$QTZ" cool "$A" >/dev/null 2>&1 || fail "cool"
"$QTZ" heat "$A" >/dev/null 2>&1 || fail "heat"
"$QTZ" acheat "$A" --infiltration >/dev/null 2>&1 || fail "acheat"
for spec in "book:pdf" "breakdown:txt" "input:txt" "cool:txt" "cool:xlsx" "cool-hourly:txt" "heat:txt" "heat:xlsx" "acheat:txt" \
            "acheat:xlsx"; do
  kind=${spec%:*}; format=${spec#*:}
  "$QTZ" report "$A" "$kind" -o "$WORK/$kind.$format" 2>/dev/null || fail "report $kind as $format"
done

"$QTZ" import-gbxml "$A" "$FIX/two_storey_feet.xml" >/dev/null 2>&1
[ $? -eq 1 ] || fail "an existing project needs --force"
"$QTZ" import-gbxml "$A" "$FIX/two_storey_feet.xml" --force --place 上海 --north 90 >/dev/null 2>&1 || fail "--force"
"$QTZ" export "$A" > "$WORK/a.json" || fail "export"
"$PY" - "$WORK/a.json" <<'PY' || fail "--place and --north"
import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
assert d["system"]["City"] == "上海", d["system"]["City"]
windows = [r for r in d["surfaces"] if r["RoomNo"] == 1001 and r["FaceNo"] == 2]
# Turned 90° clockwise, the south window faces west and the north window east.
assert sorted(w["Direction"] for w in windows) == ["东", "西"], windows
PY

mkdir "$WORK/refused"
B="$WORK/refused/b.QTZ"
head -c 4000 "$FIX/two_storey_metres.xml" > "$WORK/cut.xml"
"$QTZ" import-gbxml "$B" "$WORK/cut.xml" 2>"$WORK/err" >/dev/null
[ $? -eq 1 ] || fail "a truncated file is refused"
grep -q "不完整" "$WORK/err" || fail "with its message: $(cat "$WORK/err")"
[ -z "$(ls -A "$WORK/refused")" ] || fail "a refused import writes nothing: $(ls -A "$WORK/refused")"
sed 's/<U-value unit="WPerSquareMeterK">0.6</<U-value unit="WPerSquareMeterK">6000</' "$FIX/two_storey_metres.xml" > "$WORK/absurd.xml"
"$QTZ" import-gbxml "$B" "$WORK/absurd.xml" 2>"$WORK/err" >/dev/null
[ $? -eq 1 ] || fail "a U-value beyond sense is refused"
grep -q "6000" "$WORK/err" || fail "naming it: $(cat "$WORK/err")"
"$QTZ" import-gbxml "$B" "$FIX/two_storey_metres.xml" --place 火星 2>"$WORK/err" >/dev/null
[ $? -eq 1 ] || fail "an unknown place is refused"
grep -q "火星" "$WORK/err" || fail "naming it"
"$QTZ" import-gbxml "$B" "$FIX/two_storey_metres.xml" --north 东 2>/dev/null >/dev/null
[ $? -eq 1 ] || fail "a north angle that is no number is refused"
[ -z "$(ls -A "$WORK/refused")" ] || fail "nothing written"
exit 0
