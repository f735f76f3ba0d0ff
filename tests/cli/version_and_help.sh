#!/bin/sh
# qtz --version prints the project's version; every command's --help
# describes each of its options.
QTZ="$1"; SOURCE="$2"
set -u
fail() { echo "FAIL: $*"; exit 1; }

version=$(sed -n 's/^project(qinglan VERSION \([0-9.]*\).*/\1/p' "$SOURCE/CMakeLists.txt")
[ "$("$QTZ" --version)" = "qtz $version" ] || fail "qtz --version is not 'qtz $version'"

# command | the arguments and options its help must describe
while IFS='|' read -r command options; do
  help=$($QTZ $command --help | sed 's/:{[^}]*}//') || fail "$command --help"
  for option in $options; do
    echo "$help" | grep -Eq "^ +$option( |$)" || fail "$command --help lacks $option"
    # The description follows the option and its type words, or wraps to the next line.
    text=$(echo "$help" | awk -v o="$option" '
      found { sub(/^ +/, ""); if ($0 !~ /^-/ && $0 != "") print; exit }
      $1 == o { for (i = 2; i <= NF && $i ~ /^([A-Z]+|\.\.\.)$/; i++); if (i <= NF) { print $i; exit } found = 1 }')
    [ -n "$text" ] || fail "$command --help leaves $option undescribed"
  done
done <<'TABLE'
new|project --force
info|project
import|project file --force
export|project
cool|project --hourly-fresh-air --place --json
heat|project --ground --json
acheat|project --ground --infiltration --internal-gains --json
psychro dry-rh|T PHI --pressure --json
psychro dry-wet|T TW --pressure --json
construction|--layer --air --outer --inner --json
solar|LAT LON TILT AZIMUTH --clearness --ground --json
TABLE
echo ok
