#!/bin/sh
# A room of four class Ⅱ walls in 北京 (U 1.49, medium colour, αw 18.6,
# 26 °C, safety factor 1.0) against the load the one published Beijing wall
# table gives, at office hours: within 5 % at every hour from 8 to 18.
. "$(dirname "$0")/support/preamble.sh"

cat > "$WORK/in.json" <<'JSON'
{"system": {"City": "北京", "BuildingName": "四面Ⅱ型外墙", "TotalArea": 100, "FloorHeight": 3, "SafetyFactor": 1.0,
            "WallColour": 1, "AlphaOut": 18.6},
 "surfaces": [
  {"RoomNo": 1001, "FaceNo": 0, "RoomName": "办公室", "Width": 10, "Height": 3, "K": 10, "K1": 26, "K2": 55, "K3": 0},
  {"RoomNo": 1001, "FaceNo": 1, "Width": 10, "Height": 3, "K": 1.49, "Direction": "东", "Type1": "Ⅱ"},
  {"RoomNo": 1001, "FaceNo": 1, "Width": 10, "Height": 3, "K": 1.49, "Direction": "南", "Type1": "Ⅱ"},
  {"RoomNo": 1001, "FaceNo": 1, "Width": 10, "Height": 3, "K": 1.49, "Direction": "西", "Type1": "Ⅱ"},
  {"RoomNo": 1001, "FaceNo": 1, "Width": 10, "Height": 3, "K": 1.49, "Direction": "北", "Type1": "Ⅱ"}
 ]}
JSON
"$QTZ" import "$WORK/p.QTZ" "$WORK/in.json" > /dev/null || fail "import"
"$QTZ" cool "$WORK/p.QTZ" > /dev/null || fail "cool"
"$QTZ" report "$WORK/p.QTZ" cool-hourly -o "$WORK/hourly.txt" > /dev/null || fail "hourly report"

# Printed-table load at the entry labelled h:00, 1.49 × 30 m² × Σ(t_l × 0.97 − 26)
# over E, S, W, N; e.g. 8:00: t_l 36.0, 34.6, 37.8, 32.3 → 44.7 × (140.7 × 0.97 − 104) = 1451.8 W.
expected="8 1451.8
9 1382.4
10 1321.7
11 1265.4
12 1226.3
13 1200.3
14 1196.0
15 1209.0
16 1239.4
17 1278.4
18 1330.4"

# The room's hourly block comes first in the report: "hour load" lines.
LC_ALL=C awk '/^ +[0-9]+ +-?[0-9.]+\r?$/ && n < 24 { n++; print $1, $2 }' "$WORK/hourly.txt" > "$WORK/ours"
[ "$(wc -l < "$WORK/ours")" -eq 24 ] || fail "24 hourly loads of the room: $(cat "$WORK/ours")"
echo "$expected" | while read -r hour printed; do
  ours=$(awk -v h="$hour" '$1 == h { print $2 }' "$WORK/ours")
  awk -v a="$ours" -v b="$printed" 'BEGIN { d = a / b - 1; exit !(d <= 0.05 && d >= -0.05) }' ||
    fail "hour $hour: $ours W against $printed W of the printed table"
done || exit 1
echo ok
