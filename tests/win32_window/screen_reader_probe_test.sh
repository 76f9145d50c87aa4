#!/usr/bin/env bash
# A screen reader in another process reads the running program: every field
# by its label and with its working as the description, the button by its
# caption, and a description follows what the player types. The probe and
# the program are of one architecture (x86_64 or x86) and run under the wine
# loader for it, on the X server in DISPLAY. Where 32-bit programs cannot
# start (no wine32, or a kernel without 32-bit support) the x86 run is
# skipped with exit code 77, which CTest shows as skipped, and says why.
#     screen_reader_probe_test.sh PROGRAM PROBE PROCESSOR
set -euo pipefail
program=$1
probe=$2
processor=$3
. "$(dirname "$(readlink -f "$0")")/../../scripts/shell-functions.sh"

wine=$(wine_loader "$processor") || fail "no wine loader for $processor"
if ! loader_output=$("$wine" "$probe" --loads 2>&1); then
  if [ "$processor" != x86_64 ]; then
    echo "SKIPPED: the 32-bit run: this machine cannot start 32-bit Windows programs under $wine:"
    echo "$loader_output" | tail -n 3
    exit 77
  fi
  echo "$loader_output" | tail -n 5
  fail "$wine cannot start the probe"
fi

start_program "$wine" "$program" 60

heard=""
listen() { heard=$("$wine" "$probe" | tr -d '\r') || fail "the probe ended with an error: $heard"; }
description_of() { awk -F '\t' -v name="$1" '$1 == name { print $3 }' <<<"$heard"; }

listen
summary=$(tail -n 1 <<<"$heard")
echo "$processor: $summary"
# The button has no working to describe.
[ "$summary" = "names 89/89 right, descriptions 88/89" ] || fail "heard \"$summary\""
[ "$(description_of 按钮_清零)" = "-" ] || fail "the button has a description"
before=$(description_of 编辑框_魔力结晶)

# The caret starts in the first field, the magic pearl.
xdotool type --delay 30 "5"
listen
after=$(description_of 编辑框_魔力结晶)
[ "$after" != "$before" ] || fail "the description did not follow the typing: $after"
[[ "$after" == *"= 2 × 5 + 2 × 0"* ]] || fail "the description does not show the 5 typed: $after"

close_program
echo "screen reader probe ($processor): passed"
