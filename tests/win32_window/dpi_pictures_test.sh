#!/usr/bin/env bash
# The built recipe-abacus.exe at 96, 144 and 192 DPI, on an X server large
# enough for the window at 200 %: six-digit prices typed into 魔法珍珠 and
# 璀璨玫瑰 give seven-digit results, which must show cut with an ellipsis in
# their narrow fields. Saves a picture of the window at each DPI, for a
# person to look at, as win32-main-window-<dpi>dpi.png.
#     dpi_pictures_test.sh PROGRAM READER PREFIX PICTURE_FOLDER
# PREFIX is a wine prefix of this test's own: the test sets its DPI.
set -euo pipefail
program=$1
reader=$2
prefix=$3
pictures=$4
here=$(dirname "$(readlink -f "$0")")
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver="$(dirname "$(readlink -f "$wine")")/wineserver"
title="岚桥出品(配方算盘)"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

"$here/../../scripts/wine-prefix" "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all
mkdir -p "$pictures"

fields=""
read_fields() { fields=$("$wine" "$reader" | tr -d '\r'); }
text_of() { awk -F '\t' -v name="$1" '$1 == name { print $3 }' <<<"$fields"; }
click_field() {
  local left top right bottom
  read -r left top right bottom < <(awk -F '\t' -v name="$1" '$1 == name { print $2 }' <<<"$fields")
  xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
}

for dpi in 96 144 192; do
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  "$wine" reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  "$wineserver" -w

  "$wine" "$program" &
  program_pid=$!
  trap 'kill "$program_pid" 2>/dev/null || true' EXIT
  window=""
  # Up to two minutes: a loaded machine starts wine slowly at 200 %.
  for _ in $(seq 1 1200); do
    window=$(xdotool search --onlyvisible --name "^${title//[()]/.}\$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window titled $title at $dpi DPI"

  read_fields
  click_field 编辑框_魔法珍珠
  xdotool type --delay 30 "999999"
  click_field 编辑框_璀璨玫瑰
  xdotool type --delay 30 "999999"
  # The caret leaves the products' fields: they show their cut.
  click_field 编辑框_天然奶酪
  read_fields
  [ "$(text_of 编辑框_魔力结晶)" = 3999996 ] || fail "魔力结晶 holds $(text_of 编辑框_魔力结晶) at $dpi DPI"
  [ "$(text_of 编辑框_上级元素结晶)" = 2999997 ] || fail "上级元素结晶 holds $(text_of 编辑框_上级元素结晶) at $dpi DPI"

  eval "$(xdotool getwindowgeometry --shell "$window")"
  expected_width=$((818 * dpi / 96))
  [ "$WIDTH" -ge $((expected_width - 24)) ] && [ "$WIDTH" -le $((expected_width + 24)) ] ||
    fail "the window is $WIDTH pixels wide at $dpi DPI, not about $expected_width"
  # The pointer off the window, so that no working covers the fields.
  xdotool mousemove 0 $((Y + HEIGHT + 20))
  sleep 0.5
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
    "$pictures/win32-main-window-${dpi}dpi.png"

  xdotool key alt+F4
  status=0
  wait "$program_pid" || status=$?
  trap - EXIT
  [ "$status" -eq 0 ] || fail "the program ended with exit code $status at $dpi DPI"
done
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
echo "pictures at 96, 144 and 192 DPI: saved in $pictures"
