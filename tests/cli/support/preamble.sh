# The start every qtz shell test shares, sourced with the test's arguments:
# $1 is the qtz under test. $WORK is a scratch folder holding the data
# directory, removed on exit; fail names what went wrong and stops the test.
QTZ="$1"
set -u
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QTDB_DIR="$WORK/QTDB"
fail() { echo "FAIL: $*"; exit 1; }
