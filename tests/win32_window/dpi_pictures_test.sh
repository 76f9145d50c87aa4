#!/usr/bin/env bash
# The built recipe-abacus.exe at 96, 144 and 192 DPI, on an X server large
# enough for the window at 200 %: six-digit prices typed into 魔法珍珠 and
# 璀璨玫瑰 give seven-digit results, which must show cut with an ellipsis in
# their narrow fields. Saves a picture of the window at each DPI, for a
# person to look at, as win32-main-window-<dpi>dpi.png.
#     dpi_pictures_test.sh PROGRAM READER PREFIX PICTURE_FOLDER [--window-manager]
# PREFIX is a wine prefix of this test's own: the test sets its DPI. With
# --window-manager wine leaves the window to the one on the screen
# (scripts/wine-prefix).
set -euo pipefail
program=$1
reader=$2
prefix=$3
pictures=$4
prefix_kind=${5:-}
here=$(dirname "$(readlink -f "$0")")
. "$here/../../scripts/shell-functions.sh"
wine=$(wine_loader x86_64)
wineserver=$(wine_server)

"$here/../../scripts/wine-prefix" "$prefix" ${prefix_kind:+"$prefix_kind"}
export WINEPREFIX="$prefix" WINEDEBUG=-all
mkdir -p "$pictures"
# The window's size at 96 DPI, as the window's description gives it.
read -r described_width _ < <("$wine" "$reader" --described-size | tr -d '\r')

no_working_shown() { ! "$wine" "$reader" --visible tooltips_class32; }

for dpi in 96 144 192; do
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  "$wine" reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  "$wineserver" -w

  # Up to two minutes: a loaded machine starts wine slowly at 200 %.
  start_program "$wine" "$program" 120 "at $dpi DPI"

  read_fields "$wine" "$reader"
  click_field 编辑框_魔法珍珠
  xdotool type --delay 30 "999999"
  click_field 编辑框_璀璨玫瑰
  xdotool type --delay 30 "999999"
  # The caret leaves the products' fields: they show their cut.
  click_field 编辑框_天然奶酪
  read_fields "$wine" "$reader"
  [ "$(text_of 编辑框_魔力结晶)" = 3999996 ] || fail "魔力结晶 holds $(text_of 编辑框_魔力结晶) at $dpi DPI"
  [ "$(text_of 编辑框_上级元素结晶)" = 2999997 ] || fail "上级元素结晶 holds $(text_of 编辑框_上级元素结晶) at $dpi DPI"

  eval "$(xdotool getwindowgeometry --shell "$window")"
  expected_width=$((described_width * dpi / 96))
  [ "$WIDTH" -ge $((expected_width - 24)) ] && [ "$WIDTH" -le $((expected_width + 24)) ] ||
    fail "the window is $WIDTH pixels wide at $dpi DPI, not about $expected_width"
  # The pointer off the window, so that no working covers the fields.
  xdotool mousemove 0 $((Y + HEIGHT + 20))
  wait_until 10 "a working stays open over the window at $dpi DPI" no_working_shown
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
    "$pictures/win32-main-window-${dpi}dpi.png"

  close_program "at $dpi DPI"
done
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
echo "pictures at 96, 144 and 192 DPI: saved in $pictures"
