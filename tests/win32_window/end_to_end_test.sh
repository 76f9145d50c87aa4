#!/usr/bin/env bash
# The built recipe-abacus.exe as a player starts it, under wine on the X
# server in DISPLAY: real X key presses and clicks (xdotool), the fields read
# from outside the process by field_reader.exe, and closing with Alt+F4 must
# end the program with exit code 0. A price list goes in and the table comes
# out through the X clipboard (xclip). Saves a picture of the window.
#     end_to_end_test.sh PROGRAM READER PICTURE
set -euo pipefail
program=$1
reader=$2
picture=$3
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
title="岚桥出品(配方算盘)"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

"$wine" "$program" &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 1 300); do
  # xdotool takes the name as a pattern, where brackets group.
  window=$(xdotool search --onlyvisible --name "^${title//[()]/.}\$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled $title"

fields=""
read_fields() { fields=$("$wine" "$reader" | tr -d '\r'); }
text_of() { awk -F '\t' -v name="$1" '$1 == name { print $3; found = 1 } END { exit !found }' <<<"$fields"; }
expect() {
  local actual
  actual=$(text_of "$1") || fail "no field $1"
  [ "$actual" = "$2" ] || fail "$1 shows \"$actual\", expected \"$2\""
}
click_field() {
  local left top right bottom
  read -r left top right bottom < <(awk -F '\t' -v name="$1" '$1 == name { print $2 }' <<<"$fields")
  xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
}

# The start: 88 fields, "1" in the quantity and every other field empty.
read_fields
[ "$(wc -l <<<"$fields")" -eq 88 ] || fail "the reader found $(wc -l <<<"$fields") fields, not 88"
expect 编辑框_数量 1
[ "$(awk -F '\t' '$3 != ""' <<<"$fields" | wc -l)" -eq 1 ] || fail "more than the quantity holds a text at start"

# Typing into the first field, where the caret starts, ripples to the products.
xdotool type --delay 30 "5"
read_fields
expect 编辑框_魔法珍珠 5
expect 编辑框_魔力结晶 10
expect 编辑框_上级元素结晶 15

# A click into the sale price, digits typed there: the profit tool recomputes.
click_field 编辑框_售价
xdotool type --delay 30 "100"
read_fields
expect 编辑框_售价 100
expect 编辑框_总售价 100
import -window root "$picture"

# Alt+D clears; closing the window ends the program with 0.
xdotool key alt+d
read_fields
expect 编辑框_魔法珍珠 ""
expect 编辑框_售价 ""
# A price list from another X program (xclip), pasted through the context
# menu of a field: a right click, then the entry's accelerator J.
printf '蜂蜜：12\n专家ＨＰ = 300\n今天的价格\n' | xclip -selection clipboard -i
read_fields
click_field 编辑框_魔法珍珠
xdotool click 3
sleep 0.5
xdotool key j
read_fields
expect 编辑框_蜂蜜 12
expect 编辑框_专家HP 300
expect 编辑框_达人HP 300
expect 编辑框_魔法珍珠 ""

# 复制全表 (B) puts the whole window on the clipboard, which the X side reads.
xdotool click 3
sleep 0.5
xdotool key b
copied=""
for _ in $(seq 1 50); do
  copied=$(xclip -selection clipboard -o 2>/dev/null | tr -d '\r') || true
  [[ $copied == 魔法珍珠$'\t'* ]] && break
  sleep 0.1
done
[ "$(grep -c . <<<"$copied")" -eq 88 ] || fail "the copied table has $(grep -c . <<<"$copied") lines, not 88"
grep -qx $'蜂蜜\t12' <<<"$copied" || fail "the copied table lacks the honey line: $copied"
grep -qx $'专家HP\t300' <<<"$copied" || fail "the copied table lacks the expert HP line"

xdotool key alt+F4
status=0
wait "$program_pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "end to end: passed"
