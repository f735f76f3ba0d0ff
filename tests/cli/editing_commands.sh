#!/bin/sh
# qtz copy / delete / change / rotate / floor-height on a small building.
. "$(dirname "$0")/support/preamble.sh"
P="$WORK/a.QTZ"
rows() { "$QTZ" export "$P" | grep -c "\"RoomNo\": $1"; }

cat > "$WORK/in.json" <<'JSON'
{"system": {"FloorHeight": 3, "FloorCount": 2},
 "floors": [{"Layer": 1, "Height": 3}, {"Layer": 2, "Height": 3}],
 "surfaces": [
  {"RoomNo": 1001, "FaceNo": 0, "RoomName": "办公室", "Width": 4, "Height": 3, "K": 5, "K1": 26, "K2": 50, "K3": 30},
  {"RoomNo": 1001, "FaceNo": 1, "Direction": "南", "Width": 4, "Height": 3, "K": 1.2, "Type1": "Ⅱ"},
  {"RoomNo": 1001, "FaceNo": 2, "Direction": "西北", "Width": 1.5, "Height": 1.5, "K": 6, "K1": 1, "Type1": "单层钢窗"},
  {"RoomNo": 1003, "FaceNo": 0, "RoomName": "会议室", "Width": 4, "Height": 3, "K": 5, "K1": 26, "K2": 50, "K3": 30},
  {"RoomNo": 2001, "FaceNo": 1, "Direction": "北", "Width": 4, "Height": 3, "K": 1.2, "Type1": "Ⅲ"}]}
JSON
"$QTZ" import "$P" "$WORK/in.json" >/dev/null || fail "import"
"$QTZ" export "$P" > "$WORK/before.json"
unchanged() { "$QTZ" export "$P" | cmp -s - "$WORK/before.json" || fail "$1 changed the project"; }

"$QTZ" copy "$WORK/none.QTZ" --room 1001 --to 1002 2>/dev/null
[ $? -eq 1 ] || fail "no project exits 1"
"$QTZ" copy "$P" --room 1001 --to 1002-1004 >/dev/null 2>"$WORK/err"
[ $? -eq 1 ] || fail "copy over room 1003 without --yes exits 1"
grep -q "1003" "$WORK/err" || fail "the refusal names the room it would overwrite"
unchanged "a refused copy"
"$QTZ" copy "$P" --room 1001 --to 1004-1002 > "$WORK/out" || fail "reversed range exits 0"
grep -q "不含任何房间" "$WORK/out" || fail "a reversed range says so"
unchanged "a reversed copy"
"$QTZ" copy "$P" --room 1001 --to 999-1000 2>/dev/null
[ $? -eq 1 ] || fail "a target below 1000 exits 1"
"$QTZ" copy "$P" --room 1001 --floor 1 --to 2 2>/dev/null
[ $? -eq 2 ] || fail "--room with --floor is a usage error"
"$QTZ" copy "$P" --room 1001 --to 1002-1004 --yes > "$WORK/out" || fail "copy --yes"
grep -q "复制了 3 个房间，共 9 行" "$WORK/out" || fail "copy prints what it copied: $(cat "$WORK/out")"
[ "$(rows 1003)" -eq 3 ] || fail "room 1003 replaced by the three rows of 1001"

"$QTZ" delete "$P" --rooms 1002-1004 >/dev/null 2>"$WORK/err"
[ $? -eq 1 ] || fail "delete without --yes exits 1"
grep -q "1002、1003、1004" "$WORK/err" || fail "the refusal names the rooms"
"$QTZ" delete "$P" --rooms 1002-1004 --yes > "$WORK/out" || fail "delete --yes"
grep -q "删除了 3 个房间，共 9 行" "$WORK/out" || fail "delete prints what it deleted: $(cat "$WORK/out")"
[ "$(rows 1003)" -eq 0 ] || fail "room 1003 deleted"
"$QTZ" delete "$P" --floors 3-2 > "$WORK/out" 2>/dev/null || fail "a reversed delete exits 0"

"$QTZ" change "$P" wall --set K=0.8 > "$WORK/out" || fail "change wall"
grep -q "修改了 2 行外墙数据" "$WORK/out" || fail "change prints the rows: $(cat "$WORK/out")"
[ "$("$QTZ" export "$P" | grep -c '"K": 0.8')" -eq 2 ] || fail "both walls get K 0.8"
"$QTZ" change "$P" wall --floors 2-2 --replace Type1=Ⅲ --set Type1=Ⅳ > /dev/null || fail "change in replace mode"
"$QTZ" export "$P" | grep -q '"Type1": "Ⅳ"' || fail "the wall of floor 2 is type Ⅳ"
"$QTZ" change "$P" wall --set Q=1 2>"$WORK/err"
[ $? -eq 2 ] || fail "an unknown field exits 2"
grep -q "K, Type1" "$WORK/err" || fail "the usage error names the fields allowed"
"$QTZ" change "$P" wall --replace K=0.8 --set K=2 --set Type1=Ⅲ 2>/dev/null
[ $? -eq 2 ] || fail "a --set without its --replace in replace mode exits 2"
"$QTZ" export "$P" > "$WORK/before.json"
"$QTZ" change "$P" wall --set K= 2>"$WORK/err"
[ $? -eq 1 ] || fail "an empty U-value exits 1"
grep -q "输入数据不能为负数或空数！" "$WORK/err" || fail "an empty U-value is refused"
unchanged "a refused change"

"$QTZ" rotate "$P" 4 > /dev/null || fail "rotate 4"
"$QTZ" rotate "$P" 4 > /dev/null || fail "rotate 4 again"
unchanged "rotating by 4 steps twice"
for steps in "" "2x"; do
  "$QTZ" rotate "$P" "$steps" > /dev/null 2>&1
  [ $? -eq 1 ] || fail "rotate by \"$steps\" is refused, not taken as 0"
done
"$QTZ" rotate "$P" -2 > "$WORK/out" || fail "rotate -2"
grep -q "3 行外墙和外窗顺时针旋转了 270°" "$WORK/out" || fail "rotate prints the turn: $(cat "$WORK/out")"
"$QTZ" export "$P" | grep -q '"Direction": "东"' || fail "a south wall faces east after turning 90° anticlockwise"
"$QTZ" export "$P" | grep -q '"Direction": "西南"' || fail "a north-west window faces south-west"

"$QTZ" floor-height "$P" 3.6 > "$WORK/out" || fail "floor-height"
grep -q "标准层高" "$WORK/out" || fail "floor-height names the standard height"
"$QTZ" export "$P" | grep -q '"FloorHeight": 3.6' || fail "the standard floor height is 3.6"
[ "$("$QTZ" export "$P" | grep -c '"Height": 3.6')" -eq 5 ] || fail "two floors, a room row and two walls get 3.6"
"$QTZ" export "$P" > "$WORK/before.json"
"$QTZ" floor-height "$P" 3.9 --floors 2-1 > "$WORK/out" || fail "a reversed floor range exits 0"
grep -q "不含任何房间" "$WORK/out" || fail "a reversed floor range says so"
"$QTZ" change "$P" room --rooms 1005-1001 --set K1=24 > "$WORK/out" || fail "a reversed room range exits 0"
grep -q "不含任何房间" "$WORK/out" || fail "a reversed change range says so"
unchanged "reversed ranges"
"$QTZ" floor-height "$P" 0 2>/dev/null
[ $? -eq 1 ] || fail "a height of 0 exits 1"
echo ok
