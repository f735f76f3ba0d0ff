#!/bin/sh
# qtz on damaged or hostile inputs: a Chinese message and exit 1, never a hang,
# a crash or a wrong success.
. "$(dirname "$0")/support/preamble.sh"

"$QTZ" new "$WORK/a.QTZ" || fail "new"

# Interchange files that are not one.
mkdir "$WORK/folder.json"
expect 1 "不是普通文件" "$QTZ" import "$WORK/b.QTZ" "$WORK/folder.json"
expect 1 "不是普通文件" "$QTZ" import "$WORK/b.QTZ" /dev/zero
for case in 'RoomNo 1e400 数值太大' 'RoomNo 18446744073709551615 超出整数范围' \
            'RoomNo 4294968297 超出整数范围' 'RoomNo 101001 不在1至100层之内' 'FaceNo 2147483648 超出整数范围'; do
    set -- $case
    echo "{\"surfaces\": [{\"RoomNo\": 1001, \"FaceNo\": 0}, {\"FaceNo\": 1, \"$1\": $2}]}" > "$WORK/n.json"
    expect 1 "$3" "$QTZ" import "$WORK/b.QTZ" "$WORK/n.json"
    grep -qF "surfaces[1].$1" "$WORK/err" || [ "$2" = 1e400 ] || fail "$2 names no field: $(cat "$WORK/err")"
    [ ! -e "$WORK/b.QTZ" ] || fail "a refused import left a project"
done

# Project files that are not regular files are refused, never read or waited on.
mkdir "$WORK/dir.QTZ"
mkfifo "$WORK/fifo.QTZ"
expect 1 "不是普通文件" "$QTZ" info "$WORK/dir.QTZ"
expect 1 "不是普通文件" "$QTZ" info "$WORK/fifo.QTZ"

# Names with a tab or a newline are refused at import; those of a project
# written before (put into its files here) stay inside their cell of the
# printed tables.
cat > "$WORK/names.json" <<'JSON'
{"system": {"City": "北京", "BuildingName": "办公楼", "TotalArea": 100, "FloorHeight": 3, "FloorCount": 1,
            "SafetyFactor": 1},
 "floors": [{"Layer": 1, "Height": 3}],
 "surfaces": [
  {"RoomNo": 1001, "FaceNo": 0, "RoomName": "会议室", "Width": 4, "Height": 3, "K": 5, "K1": 18, "K2": 40, "K3": 30},
  {"RoomNo": 1001, "FaceNo": 3, "Width": 4, "Height": 5, "K": 0.5, "Type1": "Ⅱ"}]}
JSON
sed 's/"会议室"/"会\\t议\\n室"/' "$WORK/names.json" > "$WORK/tabbed.json"
expect 1 "surfaces[0].RoomName不能含有控制字符。" "$QTZ" import "$WORK/t.QTZ" "$WORK/tabbed.json"
[ ! -e "$WORK/t.QTZ" ] || fail "a project imported from names with control characters"
"$QTZ" import "$WORK/n.QTZ" "$WORK/names.json" || fail "import of the names"
/usr/bin/python3 - "$WORK" <<'PY' || fail "names with control characters put into the project"
import sqlite3, sys
work = sys.argv[1]
db = sqlite3.connect(work + "/nfacec.DB")
db.execute("UPDATE AC_Face SET RoomName = ? WHERE FaceNo = 0", ("会\t议\n室",))
db.commit()
# BuildingName: a length byte at offset 42, then GB2312.
name = "办公\n楼".encode("gb2312")
with open(work + "/nsys.dat", "r+b") as sys_dat:
    sys_dat.seek(42)
    sys_dat.write(bytes([len(name)]) + name)
PY
for run in cool heat; do
    "$QTZ" $run "$WORK/n.QTZ" > "$WORK/out" 2>/dev/null || fail "$run of the names"
    grep -qF '1001	会\t议\n室	' "$WORK/out" || fail "$run: the room name in one cell: $(cat "$WORK/out")"
    grep -qxF '建筑物名称: 办公\n楼' "$WORK/out" || fail "$run: the building name on one line"
done

# A data directory that cannot be completed: a warning where the command needs
# nothing from it, an error naming it where it does.
rm -rf "$QTDB_DIR/CommonDB"
touch "$QTDB_DIR/CommonDB"
expect 0 "无法补全数据目录 $QTDB_DIR" "$QTZ" info "$WORK/a.QTZ"
expect 0 "无法补全数据目录 $QTDB_DIR" "$QTZ" export "$WORK/a.QTZ"
expect 1 "无法补全数据目录 $QTDB_DIR" "$QTZ" cool "$WORK/a.QTZ"
QINGLAN="$(dirname "$QTZ")/qinglan"
if [ -x "$QINGLAN" ]; then
    QT_QPA_PLATFORM=offscreen expect 1 "无法补全数据目录 $QTDB_DIR" "$QINGLAN" "$WORK/a.QTZ" --grab Form_Background "$WORK/x.png"
fi
echo ok
