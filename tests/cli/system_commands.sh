#!/bin/sh
# qtz system and system-run: the table of systems, the refusals, the run and its JSON.
. "$(dirname "$0")/support/preamble.sh"
PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3

cat > "$WORK/in.json" <<'JSON'
{"system": {"City": "北京", "BuildingName": "样板楼", "TotalArea": 500, "FloorHeight": 3, "SafetyFactor": 1},
 "surfaces": [
  {"RoomNo": 1001, "FaceNo": 0, "RoomName": "办公室", "Width": 5, "Height": 3, "K": 8, "K1": 26, "K2": 60, "K3": 30},
  {"RoomNo": 1001, "FaceNo": 9, "Width": 1500, "K": 9, "K1": 17, "Height": 0.1},
  {"RoomNo": 1001, "FaceNo": 6, "Width": 4, "Height": 8, "K": 18, "K1": 1, "Direction": "静坐"},
  {"RoomNo": 1002, "FaceNo": 0, "RoomName": "办公室", "Width": 5, "Height": 3, "K": 8, "K1": 26, "K2": 60, "K3": 30},
  {"RoomNo": 1002, "FaceNo": 9, "Width": 2000, "K": 13, "K1": 18, "Height": 0.1},
  {"RoomNo": 2001, "FaceNo": 0, "RoomName": "会议室", "Width": 6, "Height": 3, "K": 8, "K1": 26, "K2": 60, "K3": 30},
  {"RoomNo": 2001, "FaceNo": 9, "Width": 2500, "K": 8, "K1": 12, "Height": 0.2}
 ]}
JSON
P="$WORK/p.QTZ"
"$QTZ" import "$P" "$WORK/in.json" || fail "import"
"$QTZ" cool "$P" > /dev/null || fail "cool"

"$QTZ" system add "$P" 办公 --type primary-return --rooms 1001-1002 || fail "add"
"$QTZ" system add "$P" 其他 --type fan-coil --floors 1-2 2> "$WORK/err" && fail "a room in two systems"
grep -q "房间1001已属于系统“办公”" "$WORK/err" || fail "the refusal names room and system: $(cat "$WORK/err")"
"$QTZ" system add "$P" 其他 --type fan-coil --rooms 1001 --floors 2 2> /dev/null; [ $? -eq 2 ] || fail "--rooms and --floors together is a usage error"
"$QTZ" system add "$P" 其他 --type fan-coil --floors 2 --delta-t 6 --fresh-air rooms || fail "add floors"
"$QTZ" system add "$P" 坏 --type outdoor-air --rooms 3001 --delta-t x 2> "$WORK/err" && fail "bad number"
grep -q "'x' 不是有效的数值。" "$WORK/err" || fail "the conversion message"
"$QTZ" system edit "$P" 其他 --mode dew-point --leaving-rh 95 || fail "edit"
"$QTZ" system list "$P" > "$WORK/list" || fail "list"
grep -q "^办公	primary-return	1001-1002		2	delta-t	8	90	5	rooms$" "$WORK/list" || fail "list 办公: $(cat "$WORK/list")"
grep -q "^其他	fan-coil		2	1	dew-point	6	95	5	rooms$" "$WORK/list" || fail "list 其他: $(cat "$WORK/list")"

"$QTZ" system-run "$P" > "$WORK/out" || fail "system-run"
grep -q "^表冷器冷量	" "$WORK/out" || fail "the text lists the coil load"
"$QTZ" system-run "$P" --json > "$WORK/run.json" || fail "system-run --json"
"$PY" - "$WORK/run.json" <<'PY' || fail "the JSON"
import json, sys
doc = json.load(open(sys.argv[1]))
office, other = doc["systems"]
assert office["name"] == "办公" and office["type"] == "primary-return"
assert other["type"] == "fan-coil" and set(other["states"]) == {"N", "W", "L_x"}
assert 1 <= office["block_hour"] <= 24 and office["block_load"] <= office["sum_of_peaks"]
assert office["coil_load"] > 0 and office["condensate"] >= 0
for s in (office, other):
    for name, p in s["states"].items():
        # h = 1.01·t + (1.84·t + 2501)·d, d in g/kg
        assert abs(p["h"] - (1.01 * p["t"] + (1.84 * p["t"] + 2501) * p["d"] / 1000)) < 1e-9, name
    for r in s["rooms"]:
        # 5 × 8 m and 6 × 8 m, 3 m high
        assert abs(r["supply_m3_h"] / r["air_changes"] - {1001: 120, 1002: 120, 2001: 144}[r["RoomNo"]]) < 1e-9, r
room = office["rooms"][0]
# Q = LoadMax + W_x·2500/3600: 1500 W, people's share and 0.1 g/s × 3600 of the other load.
assert room["RoomNo"] == 1001 and room["total_load"] > 1500 + 360 * 2500 / 3600
assert set(room) == {"RoomNo", "total_load", "moisture", "supply_kg_s", "supply_m3_h", "t_supply", "d_supply", "air_changes"}
assert doc["unassigned"] == []
PY

# The reports: the text in GB2312, the workbook read back with openpyxl.
"$QTZ" report "$P" systems --format txt -o "$WORK/systems.txt" > "$WORK/said" || fail "report txt"
grep -qx "已输出 2 个系统到 $WORK/systems.txt" "$WORK/said" || fail "the report names its two systems"
iconv -f GB2312 -t UTF-8 "$WORK/systems.txt" | grep -q "^表冷器冷量" || fail "the text report lists the coil load"
"$QTZ" report "$P" systems --format xlsx -o "$WORK/systems.xlsx" || fail "report xlsx"
"$PY" - "$WORK/systems.xlsx" "$WORK/run.json" <<'PY' || fail "the workbook"
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
assert book.sheetnames == ["系统", "房间送风", "状态点", "逐时综合冷负荷", "未属于系统的房间"], book.sheetnames
doc = json.load(open(sys.argv[2]))
rows = list(book["房间送风"].iter_rows(min_row=2, values_only=True))
want = [(s["name"], r) for s in doc["systems"] for r in s["rooms"]]
assert len(rows) == len(want)
for row, (name, r) in zip(rows, want):
    assert row[0] == name and row[1] == r["RoomNo"] and abs(row[11] - r["supply_m3_h"]) < 1e-9, (row, r)
states = {(row[0], row[1]): row for row in book["状态点"].iter_rows(min_row=2, values_only=True)}
for s in doc["systems"]:
    for name, p in s["states"].items():
        assert abs(states[(s["name"], name)][4] - p["h"]) < 1e-9
PY

# Results older than the data stop the run with the cooling dialog's notice.
"$QTZ" system delete "$P" 其他 || fail "delete"
"$QTZ" delete "$P" --rooms 2001-2001 --yes > /dev/null 2>&1 || fail "delete room 2001"
"$QTZ" system-run "$P" 2> "$WORK/err" && fail "stale results"
grep -q "计算结果早于最近的数据修改，请重新计算" "$WORK/err" || fail "the stale notice: $(cat "$WORK/err")"
exit 0
