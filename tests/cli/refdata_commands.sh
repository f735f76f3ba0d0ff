#!/bin/sh
# qtz refdata export / import: the round trip, the checks of the shipped data, nothing written on a bad line.
. "$(dirname "$0")/support/preamble.sh"

"$QTZ" refdata export library "$WORK/lib.csv" || fail "export"
head -1 "$WORK/lib.csv" | grep -q '^TY,Name,K,Type,Width,Height,Area,Length,Hou_glass,Layers,Source$' || fail "columns"
"$QTZ" refdata import library "$WORK/lib.csv" --replace || fail "import --replace"
"$QTZ" refdata export library "$WORK/again.csv" || fail "export again"
cmp -s "$WORK/lib.csv" "$WORK/again.csv" || fail "round trip"
"$QTZ" refdata import library "$WORK/lib.csv" 2>"$WORK/err"
[ $? -eq 1 ] || fail "names already in the library exit 1"
grep -q 'lib.csv 第 2 行 Name 列：表中已有名为' "$WORK/err" || fail "the refusal names its line"

# An engineer's own window keeps its U-value; the empty joint length is (1.5 + 1.8) x 3.
cat > "$WORK/own.csv" <<'CSV'
TY,Name,K,Type,Width,Height,Area,Length,Hou_glass,Layers,Source
1,双钢1500X1800,2.8,双层钢窗,1500,1800,2.7,,5,,
3,三七墙,,,,,,,,水泥砂浆:20;重砂浆砌筑粘土砖砌体:370;石灰砂浆:20,
CSV
"$QTZ" refdata import library "$WORK/own.csv" || fail "own window"
"$QTZ" refdata export library "$WORK/lib2.csv" || fail "export with the window"
grep -q '^1,双钢1500X1800,2.8,双层钢窗,1500,1800,2.7,9.9,5,,$' "$WORK/lib2.csv" || fail "window as imported"
# A wall given by its layers takes the calculator's U-value and class: 370 mm brick plastered, U 1.49, class Ⅱ.
grep -q '^3,三七墙,1.49,Ⅱ,' "$WORK/lib2.csv" || fail "wall from its layers"

printf 'TY,Name,K,Type,Width,Height,Area,Length,Hou_glass,Layers,Source\n3,新墙,1.2,Ⅱ,,,,,,,\n3,坏墙,1.2x,Ⅱ,,,,,,,\n' > "$WORK/bad.csv"
"$QTZ" refdata import library "$WORK/bad.csv" 2>"$WORK/err"
[ $? -eq 1 ] || fail "a bad value exits 1"
grep -q "bad.csv 第 3 行 K 列：'1.2x' 不是有效的数值。" "$WORK/err" || fail "the bad value names its line and column"
printf 'TY,Name,K,Type,Width,Height,Area,Length,Hou_glass,Layers,Source\n5,无类屋面,0.8,,,,,,,,\n' > "$WORK/notype.csv"
"$QTZ" refdata import library "$WORK/notype.csv" 2>"$WORK/err"
[ $? -eq 1 ] || fail "a roof without layers or class exits 1"
grep -q 'notype.csv 第 2 行 Type 列：Type 为空，又没有 Layers。' "$WORK/err" || fail "the missing class is named"
"$QTZ" refdata export library "$WORK/lib3.csv"
cmp -s "$WORK/lib2.csv" "$WORK/lib3.csv" || fail "nothing written on a bad line"

printf 'City,N,NE,E,SE,S,SW,W,NW\n哈尔滨,0.3,0.35,0.5,0.7,1,0.8,0.6,0.4\n' > "$WORK/n.csv"
"$QTZ" refdata import n_wind "$WORK/n.csv" || fail "n factors"
"$QTZ" refdata export n_wind "$WORK/n_out.csv"
grep -q '^哈尔滨,0.3,0.35,0.5,0.7,1,0.8,0.6,0.4,$' "$WORK/n_out.csv" || fail "factors of the city"
grep -q '^北京,1,1,1,1,1,1,1,1,$' "$WORK/n_out.csv" || fail "other cities as they were"
printf 'City,N,NE,E,SE,S,SW,W,NW\n无此城,1,1,1,1,1,1,1,1\n' > "$WORK/n_bad.csv"
"$QTZ" refdata import n_wind "$WORK/n_bad.csv" 2>"$WORK/err"
[ $? -eq 1 ] || fail "a city without climate row exits 1"
grep -q 'n_bad.csv 第 2 行 City 列：城市 无此城 不在气象参数表中。' "$WORK/err" || fail "the unknown city is named"

"$QTZ" refdata export roomnames "$WORK/rooms.csv" || fail "room names"
first=$(sed -n 2p "$WORK/rooms.csv" | cut -d, -f1)
printf 'Building,RoomName\n%s,档案整理室\n' "$first" > "$WORK/more.csv"
"$QTZ" refdata import roomnames "$WORK/more.csv" || fail "a room name"
"$QTZ" refdata import roomnames "$WORK/more.csv" || fail "the same name again"
"$QTZ" refdata export roomnames "$WORK/rooms2.csv"
[ "$(grep -c ',档案整理室,' "$WORK/rooms2.csv")" -eq 1 ] || fail "a listed name is not added twice"
# The new name stands with the other names of its type.
last=$(grep -n "^$first," "$WORK/rooms2.csv" | tail -1 | cut -d: -f1)
sed -n "${last}p" "$WORK/rooms2.csv" | grep -q ',档案整理室,' || fail "the name joins its type"

"$QTZ" refdata export bogus "$WORK/x.csv" 2>/dev/null
[ $? -eq 2 ] || fail "an unknown table is a usage error"
echo ok
