#!/bin/sh
# Finite but absurd numbers, through every way a number enters: a Chinese
# message naming the field, exit 1, and the project as it was.
. "$(dirname "$0")/support/preamble.sh"

cat > "$WORK/in.json" <<'JSON'
{"system": {"Province": "北京", "City": "北京", "BuildingName": "办公楼", "TotalArea": 100, "FloorHeight": 3,
            "FloorCount": 1, "SafetyFactor": 1},
 "floors": [{"Layer": 1, "Height": 3}],
 "surfaces": [
  {"RoomNo": 1001, "FaceNo": 0, "RoomName": "办公室", "Width": 4, "Height": 3, "K": 5, "K1": 26, "K2": 60, "K3": 30},
  {"RoomNo": 1001, "FaceNo": 1, "Direction": "南", "Width": 4, "Height": 3, "K": 0.6, "Type1": "Ⅲ"},
  {"RoomNo": 1001, "FaceNo": 2, "Direction": "南", "Width": 1.5, "Height": 1.2, "K": 3, "K1": 1,
   "Type1": "单层钢窗", "Type2": "无内遮阳", "Type3": "无外遮阳"}]}
JSON
"$QTZ" import "$WORK/a.QTZ" "$WORK/in.json" >/dev/null || fail "import"
A="$WORK/a.QTZ"
"$QTZ" export "$A" > "$WORK/before.json" || fail "export"

# refused TEXT COMMAND...: exit 1, TEXT in standard error, the project unchanged.
refused() {
    text=$1
    shift
    timeout 60 "$@" >/dev/null 2>"$WORK/err"
    got=$?
    [ $got -eq 1 ] || fail "$* exited $got: $(cat "$WORK/err")"
    grep -qF -- "$text" "$WORK/err" || fail "$*: no \"$text\" in: $(cat "$WORK/err")"
    "$QTZ" export "$A" > "$WORK/after.json" || fail "export after $*"
    cmp -s "$WORK/before.json" "$WORK/after.json" || fail "$* changed the project"
}

refused "新层高 的数值 1E+308 超出合理范围" "$QTZ" floor-height "$A" 1e308
refused "传热系数" "$QTZ" change "$A" wall --set K=1e308
refused "的数值 1E+308 超出合理范围" "$QTZ" change "$A" window --set Width=1e308
refused "长度(进深) 的数值 1E+308 超出合理范围" "$QTZ" room-save "$A" 1001 --length 1e308
refused "室内设计温度 的数值 -300 超出合理范围（-100～100）" "$QTZ" room-save "$A" 1001 --temperature -300
refused "的数值 1E+308 超出合理范围" "$QTZ" surface-add "$A" 1001 外墙 Direction=北 Width=1e308 K=0.6
refused "的数值 1E+308 超出合理范围" "$QTZ" construction --layer 钢筋混凝土:100:1e308
refused "表面放热系数 的数值 1E+308 超出合理范围" "$QTZ" construction --layer 钢筋混凝土:100 --outer 1e308

# An interchange file: the field named, no project left.
for field in SafetyFactor AlphaOut GlassIndex EquipSimultaneity; do
    echo "{\"system\": {\"$field\": 1e308}, \"surfaces\": []}" > "$WORK/s.json"
    refused "system.$field 的数值 1E+308 超出合理范围" "$QTZ" import "$WORK/b.QTZ" "$WORK/s.json"
    [ ! -e "$WORK/b.QTZ" ] || fail "a refused import of $field left a project"
done
echo '{"surfaces": [{"RoomNo": 1001, "FaceNo": 1, "K": 1e308}]}' > "$WORK/s.json"
refused "surfaces[0] 房间1001的外墙: K 的数值 1E+308" "$QTZ" import "$WORK/b.QTZ" "$WORK/s.json"

# What the method allows stays: 0 in an unused box, a negative size computed with a warning.
"$QTZ" room-save "$A" 1001 --area 30 --length "" --width "" >/dev/null 2>&1 || fail "area mode with empty boxes"
"$QTZ" cool "$A" >/dev/null 2>&1 || fail "cool after the refusals"
