#!/bin/sh
# qtz cool: the run, its outputs, the place answer and the exit codes.
. "$(dirname "$0")/support/preamble.sh"

project() {  # $1 project file, $2 city
  cat > "$WORK/in.json" <<JSON
{"system": {"City": "$2", "BuildingName": "样板楼", "TotalArea": 500, "FloorHeight": 3.3, "SafetyFactor": 1.1},
 "surfaces": [
  {"RoomNo": 1001, "FaceNo": 0, "RoomName": "会议室", "Width": 5, "Height": 3.3, "K": 8, "K1": 26, "K2": 60, "K3": 30},
  {"RoomNo": 1001, "FaceNo": 1, "Width": 5, "Height": 3.3, "K": 1.5, "Direction": "西", "Type1": "Ⅱ"},
  {"RoomNo": 1001, "FaceNo": 6, "Width": 12, "Height": 8, "K": 18, "K1": 0.9, "Direction": "静坐"},
  {"RoomNo": 12005, "FaceNo": 0, "RoomName": "办公室", "Width": 4, "Height": 3.3, "K": 6, "K1": 25, "K2": 55, "K3": 30},
  {"RoomNo": 12005, "FaceNo": 3, "Width": 4, "Height": 6, "K": 0.8, "Type1": "Ⅳ"}
 ]}
JSON
  "$QTZ" import "$1" "$WORK/in.json" || fail "import $2"
}

project "$WORK/a.QTZ" 北京
"$QTZ" cool "$WORK/a.QTZ" > "$WORK/out" 2> "$WORK/err" || fail "cool"
grep -q "^1001	会议室" "$WORK/out" || fail "the table lists room 1001"
grep -q "^12005	办公室" "$WORK/out" || fail "the table lists room 12005"
grep -q "逐时负荷之和的最大值: " "$WORK/out" || fail "the building summary"
[ ! -s "$WORK/err" ] || fail "no warning for 北京: $(cat "$WORK/err")"
[ "$(wc -c < "$WORK/afac.dat")" -eq $((3 * 464)) ] || fail "fac.dat holds the three surface rows"
[ "$(wc -c < "$WORK/arom.dat")" -eq $((2 * 488)) ] || fail "rom.dat holds the two rooms"
cp "$WORK/afac.dat" "$WORK/first.dat"
"$QTZ" cool "$WORK/a.QTZ" --hourly-fresh-air --json > "$WORK/json" || fail "cool --json"
grep -q '"rooms"' "$WORK/json" && grep -q '"building"' "$WORK/json" || fail "json object"
grep -q '"LoadMax_fresh"' "$WORK/json" || fail "json rows carry the field names"
"$QTZ" cool "$WORK/a.QTZ" > /dev/null || fail "second run"
cmp -s "$WORK/afac.dat" "$WORK/first.dat" || fail "two runs give identical files"

# 保定 has climate data but no cooling-load temperature correction of its own.
project "$WORK/b.QTZ" 保定
"$QTZ" cool "$WORK/b.QTZ" > /dev/null 2> "$WORK/err" || fail "cool without --place"
grep -q "北京" "$WORK/err" || fail "without --place the picker's 北京 is taken with a warning"
"$QTZ" cool "$WORK/b.QTZ" --place 石家庄 > /dev/null 2> "$WORK/err" || fail "cool --place"
[ ! -s "$WORK/err" ] || fail "an answered place warns nothing"
"$QTZ" cool "$WORK/b.QTZ" --place 不存在 > /dev/null 2>&1
[ $? -eq 2 ] || fail "a place outside the picker's list is a usage error"

project "$WORK/c.QTZ" 不存在的城市
"$QTZ" cool "$WORK/c.QTZ" > /dev/null 2> "$WORK/err"
[ $? -eq 1 ] || fail "a city without climate data exits 1"
grep -q "没有该城市的气象参数,请添加！" "$WORK/err" || fail "the climate message"
"$QTZ" cool 2> /dev/null
[ $? -eq 2 ] || fail "a missing project argument exits 2"
echo ok
