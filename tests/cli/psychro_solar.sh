#!/bin/sh
# qtz psychro and qtz solar: the numbers an engineer checks by hand, the JSON
# keys, and the exit codes of bad input.
. "$(dirname "$0")/support/preamble.sh"

# value NAME: the number after "NAME = " in the text output on stdin
value() { awk -v name="$1" '$1 == name && $2 == "=" { print $3 }'; }

# near A B TOLERANCE
near() { awk -v a="$1" -v b="$2" -v tol="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= tol) }'; }

out=$("$QTZ" psychro dry-rh 26 60) || fail "dry-rh exit $?"
near "$(echo "$out" | value h)" 58.449 0.001 || fail "dry-rh h: $out"
near "$(echo "$out" | value tw)" 20.41 0.01 || fail "dry-rh tw: $out"
near "$(echo "$out" | value td)" 17.64 0.01 || fail "dry-rh td: $out"
[ "$(echo "$out" | value t)" = 26 ] || fail "dry-rh keeps t as given: $out"

out=$("$QTZ" psychro dry-wet 35 28 --pressure 101325) || fail "dry-wet exit $?"
near "$(echo "$out" | value phi)" 58.73 0.01 || fail "dry-wet phi: $out"
near "$(echo "$out" | value h)" 89.107 0.001 || fail "dry-wet h: $out"

json=$("$QTZ" psychro dry-wet 35 28 --json) || fail "dry-wet --json exit $?"
for key in t tw td d phi h pv rho; do
    echo "$json" | grep -q "\"$key\":" || fail "psychro json lacks $key: $json"
done

# A lower pressure holds more moisture at the same relative humidity.
low=$("$QTZ" psychro dry-rh 26 60 --pressure 90000 | value d)
awk -v a="$low" 'BEGIN { exit !(a > 0.0127) }' || fail "pressure option: d = $low"

"$QTZ" psychro dry-wet 25 28 >/dev/null 2>"$WORK/err" || fail "wet bulb above dry bulb still gives a state"
grep -q "湿球温度不能大于干球温度！" "$WORK/err" || fail "wet bulb message missing"

"$QTZ" psychro dry-rh abc 60 >/dev/null 2>&1
[ $? -eq 2 ] || fail "non-number should be a usage error"

rows=$("$QTZ" solar 39.8 116.4667 90 180 | tail -n +2)
[ "$(echo "$rows" | wc -l)" -eq 24 ] || fail "solar prints 24 rows"
noon=$(echo "$rows" | awk '$1 == 12 { print $3 }')
[ "$noon" = 0 ] || fail "north wall has no direct sun at noon: $noon"
night=$(echo "$rows" | awk '$1 == 5 { print $2, $3, $4 }')
[ "$night" = "90 0 0" ] || fail "hour 5 is night in Beijing: $night"

json=$("$QTZ" solar 39.8 116.4667 0 0 --clearness 4 --ground 3 --json) || fail "solar --json exit $?"
for key in theta direct diffuse; do
    echo "$json" | grep -q "\"$key\":\[" || fail "solar json lacks array $key"
done

"$QTZ" solar 39.8 116.4667 90 0 --clearness 7 >/dev/null 2>&1
[ $? -eq 2 ] || fail "clearness 7 should be refused"
"$QTZ" solar 39.8 116.4667 90 >/dev/null 2>&1
[ $? -eq 2 ] || fail "missing azimuth should be a usage error"

echo ok
