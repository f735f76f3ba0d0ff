#!/bin/sh
# Installs the Debian packages that building, running and testing Qinglan need.
set -e
PACKAGES="build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libqt6svg6
  libsqlite3-dev sqlite3 libsqlitecpp-dev libfmt-dev libcli11-dev nlohmann-json3-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk qt6-translations-l10n xvfb xauth
  libxlsxwriter-dev zlib1g-dev python3-openpyxl poppler-utils
  locales-all dpkg-dev file
  clang libclang-rt-14-dev ccache"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
