#!/bin/sh
# Output that cannot be written is a failed command; a file that is not a
# regular file is refused by name, never waited on; refdata files are checked
# at the door.
. "$(dirname "$0")/support/preamble.sh"

"$QTZ" new "$WORK/a.QTZ" >/dev/null || fail "new"
A="$WORK/a.QTZ"

for command in "export $A" "info $A" "psychro dry-rh 26 60" "construction --layer 钢筋混凝土:200"; do
    # The command is split into its words on purpose.
    timeout 60 "$QTZ" $command > /dev/full 2>"$WORK/err"
    [ $? -eq 1 ] || fail "$command > /dev/full did not exit 1"
    grep -qF "写标准输出失败" "$WORK/err" || fail "$command > /dev/full: $(cat "$WORK/err")"
done

# A FIFO or a folder in place of a project's record file.
mv "$WORK/asys.dat" "$WORK/sys.keep"
mkfifo "$WORK/asys.dat"
expect 1 "不是普通文件" "$QTZ" export "$A"
rm "$WORK/asys.dat"
mkdir "$WORK/asys.dat"
expect 1 "是文件夹，不是文件" "$QTZ" export "$A"
rmdir "$WORK/asys.dat"
mv "$WORK/sys.keep" "$WORK/asys.dat"
mkfifo "$WORK/fifo.csv"
expect 1 "不是普通文件" "$QTZ" refdata import materials "$WORK/fifo.csv"
# A record file one byte short is named as incomplete, not as another project's.
head -c 311 "$WORK/asys.dat" > "$WORK/short" && cp "$WORK/asys.dat" "$WORK/sys.keep" && mv "$WORK/short" "$WORK/asys.dat"
expect 1 "不足第 1 条 312 字节的记录" "$QTZ" export "$A"
mv "$WORK/sys.keep" "$WORK/asys.dat"

# refdata import: a byte order mark is no part of the first column's name;
# a name GB2312 cannot hold and an empty --replace are refused.
printf '\357\273\277Name,Ruo,K,C\n试验砖,1800,0.81,1.05\n' > "$WORK/bom.csv"
"$QTZ" refdata import materials "$WORK/bom.csv" 2>"$WORK/err" || fail "a CSV with a byte order mark: $(cat "$WORK/err")"
printf 'Name,Ruo,K,C\n砖\360\237\247\261,1800,0.81,1.05\n' > "$WORK/emoji.csv"
expect 1 "GB2312不能表示" "$QTZ" refdata import materials "$WORK/emoji.csv"
printf 'Name,Ruo,K,C\n' > "$WORK/header.csv"
expect 1 "未作改动" "$QTZ" refdata import materials "$WORK/header.csv" --replace
"$QTZ" refdata export materials "$WORK/m.csv" || fail "export"
grep -q "试验砖" "$WORK/m.csv" || fail "the table was emptied"

# refdata export: no overwrite without --force, never through a link or onto a project file.
expect 1 "--force" "$QTZ" refdata export materials "$WORK/m.csv"
"$QTZ" refdata export materials "$WORK/m.csv" --force || fail "--force"
echo mine > "$WORK/victim"
ln -s "$WORK/victim" "$WORK/link.csv"
expect 1 "符号链接" "$QTZ" refdata export materials "$WORK/link.csv" --force
[ "$(cat "$WORK/victim")" = mine ] || fail "written through the link"
cp "$WORK/asys.dat" "$WORK/sys.keep"
expect 1 "工程文件的名字" "$QTZ" refdata export materials "$WORK/asys.dat" --force
cmp -s "$WORK/asys.dat" "$WORK/sys.keep" || fail "a project file was overwritten"

# A report never overwrites a file of a project, whatever its format.
"$QTZ" room-save "$A" 1001 --length 4 --width 3 --height 3 --temperature 26 --humidity 60 >/dev/null 2>&1 ||
    fail "room-save"
cp "$WORK/afacec.DB" "$WORK/facec.keep"
expect 1 "是工程文件的名字" "$QTZ" report "$A" input -o "$WORK/afacec.DB" --format txt
cmp -s "$WORK/afacec.DB" "$WORK/facec.keep" || fail "the surfaces table was overwritten"
