#!/bin/sh
# qtz report: every kind in each of its formats; the spreadsheets read back with openpyxl.
. "$(dirname "$0")/support/preamble.sh"
PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3

cat > "$WORK/in.json" <<'JSON'
{"system": {"Province": "北京", "City": "北京", "BuildingName": "办公楼", "TotalArea": 100, "FloorHeight": 3,
            "FloorCount": 2, "SafetyFactor": 1},
 "floors": [{"Layer": 1, "Height": 3}, {"Layer": 2, "Height": 3}],
 "surfaces": [
  {"RoomNo": 2001, "FaceNo": 0, "RoomName": "会议室", "Width": 4, "Height": 3, "K": 5, "K1": 18, "K2": 40, "K3": 30},
  {"RoomNo": 2001, "FaceNo": 3, "Width": 4, "Height": 5, "K": 0.5, "Type1": "Ⅱ"},
  {"RoomNo": 1001, "FaceNo": 0, "RoomName": "办公室", "Width": 4, "Height": 3, "K": 5, "K1": 18, "K2": 40, "K3": 30},
  {"RoomNo": 1001, "FaceNo": 1, "Direction": "南", "Width": 4, "Height": 3, "K": 0.6, "Type1": "Ⅲ"},
  {"RoomNo": 1001, "FaceNo": 6, "Direction": "静坐", "Width": 4, "Height": 8, "K": 18, "K1": 1}]}
JSON
"$QTZ" import "$WORK/a.QTZ" "$WORK/in.json" >/dev/null || fail "import"
"$QTZ" import "$WORK/b.QTZ" "$WORK/in.json" >/dev/null || fail "import b"
A="$WORK/a.QTZ"

"$QTZ" report "$A" cool -o "$WORK/early.xlsx" 2>"$WORK/err"
[ $? -eq 1 ] || fail "exporting before a run exits 1"
grep -q "请先进行空调冷负荷计算" "$WORK/err" || fail "with the message"
"$QTZ" report "$A" heat -o "$WORK/early.txt" 2>/dev/null
[ $? -eq 1 ] || fail "heat export before a run exits 1"

"$QTZ" cool "$A" --json > "$WORK/cool.json" 2>/dev/null || fail "cool"
"$QTZ" heat "$A" --json > "$WORK/heat.json" 2>/dev/null || fail "heat"
"$QTZ" acheat "$A" >/dev/null 2>&1 || fail "acheat"

for spec in "book:pdf" "breakdown:txt" "breakdown:xlsx" "input:txt" "cool:txt" "cool:xlsx" "cool-hourly:txt" "cool-hourly:xlsx" "heat:txt" "heat:xlsx" \
            "acheat:txt" "acheat:xlsx"; do
  kind=${spec%:*}; format=${spec#*:}
  "$QTZ" report "$A" "$kind" -o "$WORK/$kind.$format" 2>/dev/null > "$WORK/said" || fail "$kind as $format"
  grep -qx "已输出 2 个房间到 $WORK/$kind.$format" "$WORK/said" || fail "$kind as $format names its two rooms and file"
done
"$QTZ" report "$A" input -o "$WORK/input.xlsx" 2>/dev/null
[ $? -eq 2 ] || fail "the listing is text only"
"$QTZ" report "$A" cool -o "$WORK/cool.dat" 2>/dev/null
[ $? -eq 2 ] || fail "a format neither given nor known from the extension"
"$QTZ" report "$A" cool -o "$WORK/cool.xlsx" 2>/dev/null
[ $? -eq 1 ] || fail "an existing file needs --force"
"$QTZ" report "$A" cool -o "$WORK/cool.xlsx" --force --rooms 2001-2999 2>/dev/null > "$WORK/said" || fail "--force"
grep -qx "已输出 1 个房间到 $WORK/cool.xlsx" "$WORK/said" || fail "the rooms of the range counted"
"$QTZ" report "$A" cool -o "$WORK/none.xlsx" --rooms 5001-5002 2>"$WORK/err"
[ $? -eq 1 ] || fail "an empty selection is an error"
grep -q "所选范围内没有房间" "$WORK/err" || fail "with its message"
"$QTZ" report "$A" cool -o "$WORK/x.xlsx" --columns RoomNo,Nothing 2>/dev/null
[ $? -eq 2 ] || fail "an unknown column"
"$QTZ" report "$A" cool -o "$WORK/desc.xlsx" --descending --columns LoadMax,RoomNo 2>/dev/null || fail "columns"
"$QTZ" report "$A" cool-hourly -o "$WORK/hourly-fresh.xlsx" --with-fresh-air 2>/dev/null || fail "fresh air"
"$QTZ" report "$A" heat -o "$WORK/heat-full.txt" --mode full --floors 1-1 2>/dev/null || fail "heat full"

# The book: title page, basis, method, summary, each room's inputs and results, what was not computed.
pdfinfo "$WORK/book.pdf" | grep -q "^Pages: *[1-9][0-9]*$" || fail "the book has pages"
# The text layer holds each character as written: no Kangxi radical for the ideograph that shares its
# glyph (⼤ for 大), no digit lost, one line read as one line.
pdftotext "$WORK/book.pdf" "$WORK/book.txt" || fail "pdftotext"
grep -q "[⺀-⿟]" "$WORK/book.txt" && fail "an ideograph named by a radical"
pdftotext -layout "$WORK/book.pdf" - | grep -q "外墙 *南 *4.00 × 3.00 *12.00 *0.60 *Ⅲ型" || fail "a surface row read as one line"
for text in 空调负荷计算书 办公楼 设计依据 计算方法 建筑物冷负荷汇总 "房间 1001" "房间 2001" 最大冷负荷的构成 \
            各房间采暖热负荷计算结果 各房间空调热负荷计算结果 本次计算未包括的内容; do
  grep -q "$text" "$WORK/book.txt" || fail "the book holds $text"
done
"$QTZ" report "$A" book -o "$WORK/book.txt" 2>/dev/null
[ $? -eq 2 ] || fail "the book is pdf only"
# Only the book program beside qtz paints with Qt; qtz starts without it.
ldd "$QTZ" | grep -q libQt && fail "qtz links Qt"
"$QTZ" report "$A" book -o "$WORK/book.pdf" 2>"$WORK/err"
[ $? -eq 1 ] && grep -q "已经存在" "$WORK/err" || fail "the book program refuses an existing file like the other kinds"
"$QTZ" report "$A" book -o "$WORK/book-1.pdf" --rooms 1001 2>"$WORK/err"
[ $? -eq 2 ] || fail "a wrong range of the book is a usage error"

iconv -f GB2312 -t UTF-8 "$WORK/heat-full.txt" > "$WORK/heat-full.utf8" || fail "the text report is GB2312"
grep -q "外窗传热" "$WORK/heat-full.utf8" || fail "完整 lists every grid column"
grep -q "会议室" "$WORK/heat-full.utf8" && fail "floor 1 only"
grep -q "$(printf '\r')\$" "$WORK/heat-full.txt" || fail "CR LF line ends"
iconv -f GB2312 -t UTF-8 "$WORK/input.txt" | grep -q "房间编号： 1001" || fail "the listing"

# Numbers, headers, range and order of the sheets against the runs' own figures.
"$PY" - "$WORK" <<'PY' || fail "spreadsheets"
import json, sys, openpyxl
work = sys.argv[1]
cool = {r["RoomNo"]: r for r in json.load(open(f"{work}/cool.json"))["rooms"]}
heat = {r["RoomNo"]: r for r in json.load(open(f"{work}/heat.json"))["rooms"]}
def rows(name):
    ws = openpyxl.load_workbook(f"{work}/{name}").active
    assert ws.freeze_panes == "A2", name
    return [list(r) for r in ws.iter_rows(values_only=True)]

assert openpyxl.load_workbook(f"{work}/cool.xlsx").sheetnames == ["冷负荷", "负荷构成"]
sheet = rows("cool.xlsx")
assert sheet[0][:3] == ["房间编号", "房间名称", "房间面积(m2)"], sheet[0]
assert [r[0] for r in sheet[1:]] == [2001], "range 2001-2999"
assert abs(sheet[1][7] - cool[2001]["LoadMax"]) < 1e-9, "LoadMax of the grid"

sheet = rows("desc.xlsx")
assert sheet[0] == ["最大负荷(不含新风)(W)", "房间编号"][::-1], sheet[0]
assert [r[0] for r in sheet[1:]] == [2001, 1001], "descending"
assert abs(sheet[2][1] - cool[1001]["LoadMax"]) < 1e-9

sheet = rows("cool-hourly.xlsx")
assert sheet[0][2] == "1时(W)" and sheet[0][25] == "24时(W)", sheet[0]
assert [r[0] for r in sheet[1:3]] == [1001, 2001] and sheet[3][1] == "合计"
peak = cool[1001]["LoadMaxTime"]
assert abs(sheet[1][1 + int(peak)] - cool[1001]["LoadMax"]) < 1e-9, "the peak hour holds the peak"
for h in range(2, 26):
    assert abs(sheet[3][h] - sheet[1][h] - sheet[2][h]) < 1e-6, "合计 is the hourly sum"

fresh = rows("hourly-fresh.xlsx")
assert abs(fresh[1][1 + int(peak)] - cool[1001]["LoadMax_fresh"]) < 1e-6, "load plus fresh air at the peak"

sheet = rows("heat.xlsx")
assert sheet[0][:6] == ["房间编号", "房间名称", "房间总负荷(W)", "房间面积(m2)", "室内设计温度(℃)",
                        "单位面积热负荷(W/m2)"], sheet[0]
assert abs(sheet[1][2] - heat[1001]["Totel"]) < 1e-9
total = heat[1001]["Totel"] + heat[2001]["Totel"]
assert sheet[3][1] == "合计" and abs(sheet[3][2] - total) < 1e-6 and abs(sheet[3][3] - 40) < 1e-9
assert abs(sheet[3][5] - total / 40) < 1e-6
PY

# The breakdown of the sample office: the kinds of every room sum to its LoadMax.
"$QTZ" import "$WORK/s.QTZ" "$2/samples/office.json" >/dev/null || fail "import the sample"
"$QTZ" cool "$WORK/s.QTZ" --json > "$WORK/s.json" 2>/dev/null || fail "cool the sample"
"$QTZ" report "$WORK/s.QTZ" breakdown -o "$WORK/b.xlsx" 2>/dev/null || fail "breakdown as xlsx"
"$QTZ" report "$WORK/s.QTZ" breakdown -o "$WORK/b.txt" 2>/dev/null || fail "breakdown as txt"
iconv -f GB2312 -t UTF-8 "$WORK/b.txt" | grep -q "所选房间合计" || fail "the building line"
"$PY" - "$WORK" <<'PY' || fail "breakdown"
import json, sys, openpyxl
work = sys.argv[1]
cool = {r["RoomNo"]: r for r in json.load(open(f"{work}/s.json"))["rooms"]}
ws = openpyxl.load_workbook(f"{work}/b.xlsx").active
rows = list(ws.iter_rows(values_only=True))
assert rows[0][3:5] == ("外墙(W)", "外墙(%)"), rows[0]
assert len(rows) == len(cool) + 2
for r in rows[1:-1]:
    room = cool[r[0]]
    assert r[2] == room["LoadMaxTime"], r[0]
    watts = sum(r[3:23:2])
    assert abs(watts - room["LoadMax"]) < 0.1, (r[0], watts, room["LoadMax"])
    assert abs(sum(r[4:24:2]) - 100) < 1e-6
    assert abs(r[23] - watts) < 1e-6 and abs(r[24] - room["LoadAir"]) < 1e-6
PY

# Results of another project are never exported under this one's name.
"$QTZ" cool "$WORK/b.QTZ" >/dev/null 2>&1 || fail "cool b"
"$QTZ" report "$A" cool -o "$WORK/foreign.txt" 2>"$WORK/err"
[ $? -eq 1 ] || fail "b's results, though its rooms and peaks are a's, are not a's"
grep -q "冷负荷计算结果不属于本工程，请重新计算！" "$WORK/err" || fail "with the message"
sed 's/"K": 0.6/"K": 1.6/' "$WORK/in.json" > "$WORK/c.json"
"$QTZ" import "$WORK/c.QTZ" "$WORK/c.json" >/dev/null || fail "import c"
"$QTZ" cool "$WORK/c.QTZ" >/dev/null 2>&1 || fail "cool c"
"$QTZ" report "$A" cool-hourly -o "$WORK/foreign.xlsx" 2>"$WORK/err"
[ $? -eq 1 ] || fail "another project's results"
grep -q "冷负荷计算结果不属于本工程，请重新计算！" "$WORK/err" || fail "with the message"

"$QTZ" report "$A" input -o "$WORK/UPPER.TXT" 2>/dev/null || fail "an upper-case extension names the format as well"

# Results older than the data: refused naming what changed, unless accepted, and then marked.
"$QTZ" cool "$A" >/dev/null 2>&1 || fail "cool a again"
"$QTZ" change "$A" wall --set K=0.7 >/dev/null 2>&1 || fail "change a wall"
"$QTZ" report "$A" cool -o "$WORK/stale.txt" 2>"$WORK/err"
[ $? -eq 1 ] && grep -q "计算结果早于最近的数据修改（上次计算后修改了传热面数据）" "$WORK/err" || fail "stale results refused"
[ -e "$WORK/stale.txt" ] && fail "nothing written for stale results"
"$QTZ" report "$A" heat -o "$WORK/stale-heat.txt" 2>/dev/null && fail "stale heat results refused"
"$QTZ" report "$A" cool -o "$WORK/stale.txt" --allow-stale 2>/dev/null || fail "stale results accepted"
iconv -f GB2312 -t UTF-8 "$WORK/stale.txt" | grep -q "注意：计算结果早于最近的数据修改" || fail "the report marked"
"$QTZ" report "$A" cool -o "$WORK/stale.xlsx" --allow-stale 2>/dev/null || fail "stale sheet accepted"
"$PY" -c "
import openpyxl, sys
rows = list(openpyxl.load_workbook(sys.argv[1]).worksheets[-1].values)
assert rows[-1][0] == '计算结果早于最近的数据修改', rows[-1]" "$WORK/stale.xlsx" || fail "the sheet marked"
"$QTZ" report "$A" book -o "$WORK/stale.pdf" 2>/dev/null && fail "a stale book refused"
"$QTZ" report "$A" book -o "$WORK/stale.pdf" --allow-stale 2>/dev/null || fail "a stale book accepted"
pdftotext "$WORK/stale.pdf" - | grep -q "计算结果早于最近的数据修改" || fail "the book marked"
echo ok
