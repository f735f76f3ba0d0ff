#!/bin/sh
# qtz rooms / room / room-save / surface-add / surface-edit / surface-delete on the sample office.
. "$(dirname "$0")/support/preamble.sh"
SRC="$2"

"$QTZ" import "$WORK/o.QTZ" "$SRC/samples/office.json" || fail "import"
"$QTZ" rooms "$WORK/o.QTZ" | head -1 | grep -qx "1001 办公室" || fail "rooms starts with 1001 and its name"
"$QTZ" room "$WORK/o.QTZ" 01001 > "$WORK/room" || fail "room"
grep -qx "房间编号: 1001" "$WORK/room" || fail "the number as its canonical text"
grep -q "^2	南外窗$" "$WORK/room" || fail "line 2 is the south window"

"$QTZ" room-save "$WORK/o.QTZ" 999 2>"$WORK/err"
[ $? -eq 1 ] || fail "room 999 refused"
grep -q "房间编号不能小于1000！" "$WORK/err" || fail "the message of room 999"

# A new room takes the defaults and the floor's height; its south wall the room width.
"$QTZ" room-save "$WORK/o.QTZ" 2009 --name 办公室 --length 6 --width 4 || fail "room-save"
"$QTZ" room "$WORK/o.QTZ" 2009 | grep -qx "高度(m): 3.6" || fail "floor 2 height"
"$QTZ" surface-add "$WORK/o.QTZ" 2009 外墙 Direction=南 | grep -qx "1	南外墙" || fail "surface-add"
"$QTZ" surface-add "$WORK/o.QTZ" 2009 外墙 Direction=东 >/dev/null || fail "second wall"
"$QTZ" export "$WORK/o.QTZ" | grep -c '"RoomNo": 2009' | grep -qx 3 || fail "three rows of 2009"
"$QTZ" surface-edit "$WORK/o.QTZ" 2009 2 Direction=北 || fail "surface-edit"
"$QTZ" room "$WORK/o.QTZ" 2009 | grep -q "^2	北外墙$" || fail "the edit rewrote line 2"
"$QTZ" surface-add "$WORK/o.QTZ" 2009 外墙 K=0 2>"$WORK/err"
[ $? -eq 1 ] || fail "K 0 refused"
grep -q "输入数据不能为负数或为空数！" "$WORK/err" || fail "the message of K 0"
"$QTZ" surface-delete "$WORK/o.QTZ" 2009 1 || fail "surface-delete"
"$QTZ" room "$WORK/o.QTZ" 2009 | grep -q "^1	北外墙$" || fail "the other wall stays"
"$QTZ" surface-delete "$WORK/o.QTZ" 2009 5 2>/dev/null
[ $? -eq 1 ] || fail "no line 5"

# A wall saved before its room: the room is listed, marked as the dialog's list marks it.
# Without sizes it has none to take from the room, and says so before the refusal.
expect 1 "请先用 room-save 保存该房间" "$QTZ" surface-add "$WORK/o.QTZ" 2010 外墙 Direction=南
"$QTZ" surface-add "$WORK/o.QTZ" 2010 外墙 Direction=南 Width=3 Height=3 >/dev/null 2>&1 || fail "wall of 2010"
"$QTZ" rooms "$WORK/o.QTZ" > "$WORK/rooms"
grep -qx "2009 办公室" "$WORK/rooms" || fail "2009 with its name"
grep -qx "2010（无房间数据）" "$WORK/rooms" || fail "2010 marked without a room row"
"$QTZ" surface-delete "$WORK/o.QTZ" 2010 1 || fail "the wall of 2010 deleted"

# Room 1001 typed again surface by surface computes as the sample's own rows.
"$QTZ" cool "$WORK/o.QTZ" 2>/dev/null | grep "^1001	" > "$WORK/before" || fail "cool"
for i in 1 2 3 4 5 6 7; do "$QTZ" surface-delete "$WORK/o.QTZ" 1001 1 || fail "delete $i"; done
"$QTZ" room "$WORK/o.QTZ" 1001 | grep -q "^1	" && fail "room 1001 keeps a surface"
"$QTZ" room-save "$WORK/o.QTZ" 1001 --name 办公室 --length 5.4 --width 7.2 || fail "room-save 1001"
for kind in "外墙 Direction=南" "外窗 Direction=南 K1=2" "外墙 Direction=西" "外窗 Direction=西 K1=1" "人员" \
            "灯光 Width=428" "设备 Width=1200"; do
    "$QTZ" surface-add "$WORK/o.QTZ" 1001 $kind >/dev/null || fail "surface-add $kind"
done
"$QTZ" cool "$WORK/o.QTZ" 2>/dev/null | grep "^1001	" > "$WORK/after" || fail "cool again"
cmp -s "$WORK/before" "$WORK/after" || fail "room 1001 typed computes as imported"
echo ok
