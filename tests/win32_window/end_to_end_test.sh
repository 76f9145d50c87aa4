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
. "$(dirname "$(readlink -f "$0")")/../../scripts/shell-functions.sh"
wine=$(wine_loader x86_64)

start_program "$wine" "$program" 60
# A right click at the pointer opens the field's context menu, a window of
# its own that shows a little later.
open_menu() {
  xdotool click 3
  wait_until 10 "no context menu opened" "$wine" "$reader" --visible "#32768"
}
expect() {
  local actual
  actual=$(text_of "$1") || fail "no field $1"
  [ "$actual" = "$2" ] || fail "$1 shows \"$actual\", expected \"$2\""
}
# Whether the field shows the text now.
shows() {
  read_fields "$wine" "$reader"
  [ "$(text_of "$1")" = "$2" ]
}

# The start: 88 fields, "1" in the quantity and every other field empty.
read_fields "$wine" "$reader"
[ "$(wc -l <<<"$fields")" -eq 88 ] || fail "the reader found $(wc -l <<<"$fields") fields, not 88"
expect 编辑框_数量 1
[ "$(awk -F '\t' '$3 != ""' <<<"$fields" | wc -l)" -eq 1 ] || fail "more than the quantity holds a text at start"

# Typing into the first field, where the caret starts, ripples to the products.
xdotool type --delay 30 "5"
read_fields "$wine" "$reader"
expect 编辑框_魔法珍珠 5
expect 编辑框_魔力结晶 10
expect 编辑框_上级元素结晶 15

# A click into the sale price, digits typed there: the profit tool recomputes.
click_field 编辑框_售价
xdotool type --delay 30 "100"
read_fields "$wine" "$reader"
expect 编辑框_售价 100
expect 编辑框_总售价 100
import -window root "$picture"

# Alt+D clears and leaves the caret where it was, in the field, and typing
# goes on there and, after Tab, in the next field. Quick fingers let go of
# Alt before D.
click_field 编辑框_魔法珍珠
xdotool keydown alt keydown d keyup alt keyup d
wait_until 10 "Alt+D did not clear the fields" shows 编辑框_魔法珍珠 ""
expect 编辑框_售价 ""
xdotool type --delay 30 "7"
xdotool key Tab
xdotool type --delay 30 "8"
wait_until 10 "the keys typed after Alt+D did not reach the fields" shows 编辑框_璀璨玫瑰 8
expect 编辑框_魔法珍珠 7
expect 编辑框_魔力结晶 30

# Alt+D as one chord clears again.
xdotool key alt+d
wait_until 10 "Alt+D did not clear the fields" shows 编辑框_璀璨玫瑰 ""
expect 编辑框_魔法珍珠 ""

# A price list from another X program (xclip), pasted through the context
# menu of a field: a right click, then the entry's accelerator J.
printf '蜂蜜：12\n专家ＨＰ = 300\n今天的价格\n' | xclip -selection clipboard -i
read_fields "$wine" "$reader"
click_field 编辑框_魔法珍珠
open_menu
xdotool key j
read_fields "$wine" "$reader"
expect 编辑框_蜂蜜 12
expect 编辑框_专家HP 300
expect 编辑框_达人HP 300
expect 编辑框_魔法珍珠 ""

# 复制全表 (B) puts the whole window on the clipboard, which the X side reads.
open_menu
xdotool key b
copied=""
table_copied() {
  copied=$(xclip -selection clipboard -o 2>/dev/null | tr -d '\r') || true
  [[ $copied == 魔法珍珠$'\t'* ]]
}
wait_until 10 "the copied table did not reach the X clipboard" table_copied
[ "$(grep -c . <<<"$copied")" -eq 88 ] || fail "the copied table has $(grep -c . <<<"$copied") lines, not 88"
grep -qx $'蜂蜜\t12' <<<"$copied" || fail "the copied table lacks the honey line: $copied"
grep -qx $'专家HP\t300' <<<"$copied" || fail "the copied table lacks the expert HP line"

close_program
echo "end to end: passed"
