#!/bin/sh
# qtz heat / acheat: a small building in 北京 of the shipped climate table.
. "$(dirname "$0")/support/preamble.sh"

cat > "$WORK/in.json" <<'JSON'
{"system": {"City": "北京", "BuildingName": "办公楼", "TotalArea": 100, "FloorHeight": 3, "FloorCount": 2,
            "SafetyFactor": 1},
 "floors": [{"Layer": 1, "Height": 3}, {"Layer": 2, "Height": 3}],
 "surfaces": [
  {"RoomNo": 1001, "FaceNo": 0, "RoomName": "办公室", "Width": 4, "Height": 3, "K": 5, "K1": 18, "K2": 40, "K3": 30},
  {"RoomNo": 1001, "FaceNo": 1, "Direction": "南", "Width": 4, "Height": 3, "K": 0.6, "Type1": "Ⅲ"},
  {"RoomNo": 1001, "FaceNo": 2, "Direction": "南", "Width": 1.5, "Height": 1.5, "K": 6, "K1": 1, "K2": 2.8, "K3": 6,
   "Type1": "单层塑钢窗"},
  {"RoomNo": 1001, "FaceNo": 6, "Direction": "静坐", "Width": 4, "Height": 8, "K": 18, "K1": 1},
  {"RoomNo": 2001, "FaceNo": 0, "RoomName": "会议室", "Width": 4, "Height": 3, "K": 5, "K1": 18, "K2": 40, "K3": 30},
  {"RoomNo": 2001, "FaceNo": 3, "Width": 4, "Height": 5, "K": 0.5, "Type1": "Ⅱ"}]}
JSON
"$QTZ" import "$WORK/a.QTZ" "$WORK/in.json" || fail "import"

"$QTZ" heat "$WORK/a.QTZ" > "$WORK/heat.txt" 2>"$WORK/err" || fail "heat"
grep -q "办公室" "$WORK/heat.txt" || fail "heat lists the rooms"
grep -q "采暖面积: 40.0 m2" "$WORK/heat.txt" || fail "heat shows the heated area"
"$QTZ" heat "$WORK/a.QTZ" --ground 0.45 --json > "$WORK/heat.json" || fail "heat --ground --json"
grep -q '"Ground"' "$WORK/heat.json" || fail "json rows hold their fields"
grep -q '"building"' "$WORK/heat.json" || fail "json holds the building"
"$QTZ" heat "$WORK/a.QTZ" --ground 2>/dev/null
[ $? -eq 2 ] || fail "--ground needs its coefficient"
"$QTZ" heat "$WORK/a.QTZ" --ground abc 2>"$WORK/err"
[ $? -eq 1 ] || fail "a coefficient that is not a number stops the run"
grep -q "不是有效的数值" "$WORK/err" || fail "with the conversion message"

"$QTZ" acheat "$WORK/a.QTZ" --infiltration --internal-gains --json > "$WORK/ac.json" || fail "acheat"
grep -q '"Wall_ladder": 120' "$WORK/ac.json" || fail "acheat computes the fresh air"
"$QTZ" acheat "$WORK/a.QTZ" | grep -q "空调面积:" || fail "acheat text output"

"$QTZ" heat "$WORK/missing.QTZ" 2>/dev/null
[ $? -eq 1 ] || fail "a missing project exits 1"
echo ok
