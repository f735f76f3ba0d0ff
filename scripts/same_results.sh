#!/bin/sh
# Runs the three calculations and writes every report with two builds of qtz
# on the same projects, and says whether their result files are the same byte
# for byte: a check that a change of structure left the results alone.
#   scripts/same_results.sh QTZ_BEFORE QTZ_AFTER [PROJECT_FOLDER]
# The projects are the two samples and, when given, a folder with a project
# (*.QTZ) and its own data directory QTDB beside it (bench_make_project writes
# one). Spreadsheets are compared by their parts less the creation time, PDF
# files by their text, tables by their rows less the run's id and digest, the
# run record by its result files' sums, everything else byte for byte. SAMPLES names another
# folder of the two samples (an older build may not read the newer keys);
# KEEP=1 leaves the runs in place and prints where.
set -u
[ $# -ge 2 ] || { echo "usage: $0 QTZ_BEFORE QTZ_AFTER [PROJECT_FOLDER]" >&2; exit 2; }
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BEFORE=$1 AFTER=$2 BIG=${3:-}
SAMPLES=${SAMPLES:-$ROOT/samples}
WORK=$(mktemp -d)
if [ "${KEEP:-}" = 1 ]; then echo "runs kept in $WORK"; else trap 'rm -rf "$WORK"' EXIT; fi

# run QTZ OUT SOURCE: a fresh project from SOURCE (a sample or a project
# folder), then every calculation and report, moved to OUT afterwards. Both
# builds run in the same folder, since the reports name the project's path.
run() {
    qtz=$1 final=$2 source=$3 out=$WORK/run
    mkdir -p "$out"
    if [ -d "$source" ]; then
        cp -r "$source"/. "$out"
        project=$(ls "$out"/*.QTZ)
    else
        project=$out/p.QTZ
        QTDB_DIR=$out/QTDB "$qtz" import "$project" "$source" >/dev/null 2>&1 || echo "import failed: $source" >&2
    fi
    export QTDB_DIR=$out/QTDB
    mkdir -p "$out/reports"
    "$qtz" cool "$project" --json >"$out/reports/cool.json" 2>"$out/reports/cool.err"
    "$qtz" heat "$project" --ground 0.45 --json >"$out/reports/heat.json" 2>"$out/reports/heat.err"
    "$qtz" acheat "$project" --ground 0.45 --infiltration --internal-gains --json >"$out/reports/acheat.json" \
        2>"$out/reports/acheat.err"
    for kind in input cool cool-hourly heat acheat breakdown; do
        "$qtz" report "$project" $kind -o "$out/reports/$kind.txt" >/dev/null 2>&1
        "$qtz" report "$project" $kind -o "$out/reports/$kind-full.txt" --mode full --with-fresh-air >/dev/null 2>&1
        "$qtz" report "$project" $kind -o "$out/reports/$kind.xlsx" >/dev/null 2>&1
    done
    "$qtz" report "$project" book -o "$out/reports/book.pdf" >/dev/null 2>&1
    cp "$out/QTDB/db/ACLoading"* "$out/reports/" 2>/dev/null
    for file in cool.json heat.json acheat.json input.txt cool.txt cool-hourly.xlsx heat.txt acheat.xlsx breakdown.txt \
        book.pdf; do
        [ -s "$out/reports/$file" ] || echo "$qtz wrote no $file" >&2
    done
    unset QTDB_DIR
    mkdir -p "$(dirname "$final")" && mv "$out" "$final"
}

# rows DB: every row of each table in table order, less the run's id and digest.
rows() {
    for t in $(sqlite3 "$1" "select name from sqlite_master where type = 'table' order by name"); do
        columns=$(sqlite3 "$1" "select group_concat('\"' || name || '\"') from pragma_table_info('$t')
                                where name not in ('RunId', 'RunDigest')")
        echo "$t"
        sqlite3 "$1" "select $columns from \"$t\" order by rowid"
    done
}

# flatten DIR: the files to compare, each container opened up.
flatten() {
    for f in $(cd "$1" && find . -type f ! -path './QTDB/*' | sort); do
        case $f in
        *.xlsx) unzip -o -q "$1/$f" -d "$1/$f.parts" && rm -f "$1/$f.parts/docProps/core.xml" "$1/$f" ;;
        *.pdf) pdftotext -q "$1/$f" "$1/$f.txt" && rm -f "$1/$f" ;;
        *.DB) rows "$1/$f" >"$1/$f.rows" && rm -f "$1/$f" ;;
        # A run's id, and the stamps of the tables it read, are its own.
        *digest.txt) cut -d' ' -f1-3 "$1/$f" >"$1/$f.digests" && rm -f "$1/$f" ;;
        *run.txt) grep -v -e '^run ' -e '^digest.txt ' "$1/$f" >"$1/$f.sums" && rm -f "$1/$f" ;;
        esac
    done
}

status=0
compare() {
    name=$1 source=$2
    run "$BEFORE" "$WORK/$name/before" "$source"
    run "$AFTER" "$WORK/$name/after" "$source"
    flatten "$WORK/$name/before"
    flatten "$WORK/$name/after"
    files=$(cd "$WORK/$name/after" && find . -type f ! -path './QTDB/*' | wc -l)
    if diff -r -q -x QTDB "$WORK/$name/before" "$WORK/$name/after"; then
        echo "$name: the same ($files files)"
    else
        echo "$name: DIFFERENT"
        status=1
    fi
}

compare office "$SAMPLES/office.json"
compare office-winter "$SAMPLES/office-winter.json"
[ -n "$BIG" ] && compare project "$BIG"
exit $status
