#!/bin/sh
# cpack -G DEB builds a package holding both programs, the data, the desktop
# entry, its icon and the project MIME type, with the declared dependencies.
BUILD="$1"
set -u
command -v dpkg-deb >/dev/null || { echo "dpkg-deb missing: skipped"; exit 0; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$WORK" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK" >"$WORK/cpack.log" 2>&1) ||
  { cat "$WORK/cpack.log"; fail "cpack -G DEB"; }
DEB=$(ls "$WORK"/qinglan_*.deb 2>/dev/null | head -n 1)
[ -n "$DEB" ] || fail "no qinglan_*.deb"

dpkg-deb -c "$DEB" | awk '{print $6}' > "$WORK/files"
for f in ./usr/bin/qinglan ./usr/bin/qtz ./usr/bin/qtz-book \
         ./usr/share/applications/qinglan.desktop ./usr/share/icons/hicolor/scalable/apps/qinglan.svg \
         ./usr/share/mime/packages/qinglan.xml \
         ./usr/share/qinglan/QTDB/wall_t.dat ./usr/share/qinglan/QTDB/Place_t.dat \
         ./usr/share/qinglan/QTDB/CommonDB/wea.DB ./usr/share/qinglan/QTDB/db/ACLoading.DB \
         ./usr/share/qinglan/QTDB/help/; do
  grep -qx "$f" "$WORK/files" || fail "package lacks $f"
done
grep -q '^./usr/share/qinglan/QTDB/help/..*' "$WORK/files" || fail "package holds no help page"
grep -v '^./usr/' "$WORK/files" | grep -qv '^./$' && fail "package installs outside /usr"

depends=$(dpkg-deb -f "$DEB" Depends)
for p in fonts-noto-cjk qt6-translations-l10n libqt6widgets6 libsqlite3-0; do
  echo "$depends" | grep -q "\\b$p\\b" || fail "Depends lacks $p: $depends"
done
[ "$(dpkg-deb -f "$DEB" Package)" = qinglan ] || fail "package name"

mkdir "$WORK/x" && dpkg-deb -x "$DEB" "$WORK/x"
grep -qx 'Exec=qinglan %f' "$WORK/x/usr/share/applications/qinglan.desktop" || fail "desktop entry opens a file"
grep -q 'MimeType=application/x-qinglan-project;' "$WORK/x/usr/share/applications/qinglan.desktop" ||
  fail "desktop entry names the project type"
for pattern in '\*.QTZ' '\*.qtz'; do
  grep -q "glob pattern=\"$pattern\"" "$WORK/x/usr/share/mime/packages/qinglan.xml" || fail "MIME type lacks $pattern"
done

# The unpacked programs find the packaged data beside them.
unset QINGLAN_SHIPPED_DIR
QTDB_DIR="$WORK/QTDB" "$WORK/x/usr/bin/qtz" new "$WORK/a.QTZ" || fail "packaged qtz new"
cmp -s "$WORK/x/usr/share/qinglan/QTDB/wall_t.dat" "$WORK/QTDB/wall_t.dat" || fail "data directory from the package"
QTDB_DIR="$WORK/QTDB" XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORM=offscreen "$WORK/x/usr/bin/qinglan" "$WORK/a.QTZ" --grab Form_Background \
  "$WORK/main.png" 2>/dev/null || fail "packaged qinglan starts"
[ -s "$WORK/main.png" ] || fail "packaged qinglan drew no window"
echo ok
