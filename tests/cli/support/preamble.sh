# The start every qtz shell test shares, sourced with the test's arguments:
# $1 is the qtz under test. $WORK is a scratch folder holding the data
# directory, removed on exit; fail names what went wrong and stops the test.
QTZ="$1"
set -u
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QTDB_DIR="$WORK/QTDB"
fail() { echo "FAIL: $*"; exit 1; }
# expect CODE TEXT COMMAND...: the exit code and a text of standard error; a command
# that hangs is stopped after a minute and fails.
expect() {
    code=$1 text=$2
    shift 2
    timeout 60 "$@" >"$WORK/out" 2>"$WORK/err"
    got=$?
    [ $got -eq "$code" ] || fail "$* exited $got, not $code: $(cat "$WORK/err")"
    grep -qF -- "$text" "$WORK/err" || fail "$*: no \"$text\" in: $(cat "$WORK/err")"
}
