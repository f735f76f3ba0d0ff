#!/bin/sh
# cmake --install puts both programs, the shipped data and the help pages under
# the prefix, and the installed qtz finds its data there and computes the sample.
BUILD="$1"; SOURCE="$2"
set -u
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$BUILD" --prefix "$WORK/usr" >/dev/null || fail "cmake --install"
for f in bin/qtz bin/qtz-book bin/qinglan share/qinglan/QTDB/wall_t.dat share/qinglan/QTDB/Place_t.dat \
         share/qinglan/QTDB/CommonDB/wea.DB share/qinglan/QTDB/help share/applications/qinglan.desktop \
         share/icons/hicolor/scalable/apps/qinglan.svg share/mime/packages/qinglan.xml; do
  [ -e "$WORK/usr/$f" ] || fail "not installed: $f"
done

# Both installed programs print the project's version, and need no screen for it.
version=$(sed -n 's/^project(qinglan VERSION \([0-9.]*\).*/\1/p' "$SOURCE/CMakeLists.txt")
[ "$("$WORK/usr/bin/qtz" --version)" = "qtz $version" ] || fail "qtz --version"
[ "$(env -u DISPLAY -u QT_QPA_PLATFORM "$WORK/usr/bin/qinglan" --version)" = "qinglan $version" ] || fail "qinglan --version"

# Nothing points the installed program at the build's data.
unset QINGLAN_SHIPPED_DIR
export QTDB_DIR="$WORK/QTDB"
mkdir -p "$WORK/p"
"$WORK/usr/bin/qtz" import "$WORK/p/office.QTZ" "$SOURCE/samples/office.json" || fail "installed qtz import"
cmp -s "$WORK/usr/share/qinglan/QTDB/wall_t.dat" "$QTDB_DIR/wall_t.dat" || fail "data directory filled from the install tree"
"$WORK/usr/bin/qtz" cool "$WORK/p/office.QTZ" --place 北京 > "$WORK/cool.txt" || fail "installed qtz cool"
grep -q "^房间编号" "$WORK/cool.txt" || fail "cool printed no result table"
# One line per room row of the sample, each of which has surfaces.
rooms=$(grep -o '"FaceNo": *0\b' "$SOURCE/samples/office.json" | wc -l)
[ "$(grep -c '^[0-9]' "$WORK/cool.txt")" -eq "$rooms" ] || fail "cool printed not the sample's $rooms rooms"
# The book comes from the program installed beside qtz.
"$WORK/usr/bin/qtz" report "$WORK/p/office.QTZ" book -o "$WORK/book.pdf" || fail "installed qtz report book"
[ -s "$WORK/book.pdf" ] || fail "the installed qtz wrote no book"
echo ok
