#!/usr/bin/env bash
# A self-contained .exe: it imports from no DLL outside Windows itself, runs
# in the GUI subsystem, and carries its version record, icon and manifest.
#     check_executable.sh OBJDUMP PROGRAM VERSION
set -euo pipefail
objdump=$1
program=$2
version=$3
headers=$("$objdump" -p "$program")

fail() {
  echo "FAILED: $program: $*" >&2
  exit 1
}

# Windows' own DLLs, which every installation has.
system_dlls='^(kernel32|user32|gdi32|comctl32|msvcrt|advapi32|shell32|ole32|oleaut32|oleacc|imm32)\.dll$'
while read -r dll; do
  grep -qiE "$system_dlls" <<<"$dll" || fail "imports from $dll, which Windows does not ship"
done < <(awk '/DLL Name:/ { print $3 }' <<<"$headers")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a GUI-subsystem program"
[ -z "$("$objdump" -h "$program" | awk '$2 ~ /^\.debug/')" ] || fail "not stripped"

# The resources: the version record (its strings are UTF-16) with the
# project's version, and the manifest with common controls 6. The icon's
# images are checked by the window tests, which load them.
wide_strings=$(strings -el "$program")
grep -qx 'VS_VERSION_INFO' <<<"$wide_strings" || fail "no version record"
grep -qx "$version" <<<"$wide_strings" || fail "the version record does not say $version"
narrow_strings=$(strings "$program")
grep -q 'name="Microsoft.Windows.Common-Controls"' <<<"$narrow_strings" ||
  fail "no manifest for common controls 6"
echo "$program: system DLLs only, GUI subsystem, stripped, version $version, manifest present"
