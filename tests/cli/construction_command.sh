#!/bin/sh
# qtz construction: the U-value, inertia and type class of layered
# constructions from the shipped materials, the JSON keys and the exit codes.
. "$(dirname "$0")/support/preamble.sh"

value() { awk -v name="$1" '$1 == name && $2 == "=" { print $3 }'; }
# within A LOW HIGH
within() { awk -v a="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(a != "" && a >= lo && a <= hi) }'; }

brick="--layer 水泥砂浆:20 --layer 重砂浆砌筑粘土砖砌体:370 --layer 石灰砂浆:20"
out=$("$QTZ" construction $brick) || fail "brick wall exit $?"
within "$(echo "$out" | value U)" 1.45 1.53 || fail "brick wall U: $out"
within "$(echo "$out" | value D)" 5.2 5.5 || fail "brick wall D: $out"
[ "$(echo "$out" | value class)" = Ⅱ ] || fail "brick wall class: $out"

json=$("$QTZ" construction $brick --json) || fail "--json exit $?"
for key in U D nu xi class; do
    echo "$json" | grep -q "\"$key\":" || fail "json lacks $key: $json"
done
echo "$json" | grep -q '"class":"Ⅱ"' || fail "json class: $json"

# 1 / (1/18.6 + 0.24/0.81 + 0.02/0.87 + 1/8.7) = 2.049; a typed conductivity leaves D unknown.
out=$("$QTZ" construction --layer λ=0.81:240 --layer λ=0.87:20 2>"$WORK/err") || fail "conductivities exit $?"
[ "$(echo "$out" | value U)" = 2.05 ] || fail "two layers U: $out"
[ -z "$(echo "$out" | value D)" ] || fail "D of unknown materials: $out"
grep -q "热惰性指标未知" "$WORK/err" || fail "no reason for the unknown D"
json=$("$QTZ" construction --layer λ=0.81:240 --json 2>/dev/null)
echo "$json" | grep -q '"class":null' || fail "unknown class in json: $json"

# An air gap of 0.15 where it stands, a correction factor, other surface coefficients:
# 1 / (1/23 + 0.02/0.93 + 0.15 + 0.02/(0.81·1.2) + 1/8.7) = 1 / 0.350502 = 2.8531
out=$("$QTZ" construction --outer 23 --layer 水泥砂浆:20 --air 0.15 --layer 石灰砂浆:20:1.2 --json)
awk -v s="$out" 'BEGIN { match(s, /"U":[0-9.]+/); u = substr(s, RSTART + 4, RLENGTH - 4); d = u - 2.8531;
    exit !(d < 1e-4 && d > -1e-4) }' || fail "air gap and correction: $out"

"$QTZ" construction --layer 没有这种材料:20 >/dev/null 2>"$WORK/err"
[ $? -eq 1 ] || fail "unknown material should be exit 1"
grep -q "没有这种材料" "$WORK/err" || fail "unknown material not named"

for bad in 水泥砂浆 水泥砂浆:abc :20 λ=x:20; do
    "$QTZ" construction --layer "$bad" >/dev/null 2>&1
    [ $? -eq 2 ] || fail "malformed --layer $bad should be exit 2"
done

"$QTZ" construction --layer λ=0:240 >/dev/null 2>"$WORK/err"
[ $? -eq 1 ] || fail "zero conductivity should stop"
grep -q "请输入结构参数！" "$WORK/err" || fail "zero conductivity message"
"$QTZ" construction --layer 水泥砂浆:20 --inner 0 >/dev/null 2>&1
[ $? -eq 1 ] || fail "zero surface coefficient should stop"

echo "construction command: all passed"
