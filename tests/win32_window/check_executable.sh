#!/usr/bin/env bash
# A self-contained .exe that runs on Windows 7 SP1 and later: it imports
# from no DLL outside Windows itself and no function that Windows 7 SP1
# lacks, asks for no newer Windows in its header, runs in the GUI subsystem,
# and carries its version record (with the copyright line), icon and
# manifest.
#     check_executable.sh OBJDUMP PROGRAM VERSION COPYRIGHT WINDOWS_7_FUNCTIONS
set -euo pipefail
objdump=$1
program=$2
version=$3
copyright=$4
floor_functions=$5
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
# Each imported function, as "dll function"; one imported by ordinal alone
# shows as "dll #ordinal", which no table line matches.
imports=$(awk '
  /DLL Name:/ { dll = tolower($3); next }
  /^$/ && dll != "" && seen { dll = ""; seen = 0 }
  dll != "" && /^\t[0-9a-f]+\t +[0-9]+/ { print dll, (NF >= 3 ? $3 : "#" $2); seen = 1 }
' <<<"$headers" | sort -u)
[ -n "$imports" ] || fail "no imported function found: objdump's format changed?"
known=$(grep -v '^#' "$floor_functions" | awk 'NF == 2 { print tolower($1), $2 }' | sort -u)
missing=$(comm -23 <(echo "$imports") <(echo "$known"))
[ -z "$missing" ] || fail "imports functions not in the Windows 7 SP1 table ($floor_functions):
$missing"
# Windows refuses a program whose header asks for a newer version than its own.
for field in OSystemVersion SubsystemVersion; do
  major=$(awk -v f="Major$field" '$1 == f { print $2 }' <<<"$headers")
  minor=$(awk -v f="Minor$field" '$1 == f { print $2 }' <<<"$headers")
  [ $((major * 100 + minor)) -le 601 ] || fail "its header asks for Windows $major.$minor ($field)"
done

grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a GUI-subsystem program"
[ -z "$("$objdump" -h "$program" | awk '$2 ~ /^\.debug/')" ] || fail "not stripped"

# The resources: the version record (its strings are UTF-16) with the
# project's version and the copyright line, and the manifest with common
# controls 6. The icon's images are checked by the window tests, which load
# them.
wide_strings=$(strings -el "$program")
grep -qx 'VS_VERSION_INFO' <<<"$wide_strings" || fail "no version record"
grep -qx "$version" <<<"$wide_strings" || fail "the version record does not say $version"
# The key and its value are neighbouring strings of the record.
grep -A1 -x 'LegalCopyright' <<<"$wide_strings" | tail -n 1 | grep -qxF "$copyright" ||
  fail "the version record's LegalCopyright is not \"$copyright\""
narrow_strings=$(strings "$program")
grep -q 'name="Microsoft.Windows.Common-Controls"' <<<"$narrow_strings" ||
  fail "no manifest for common controls 6"
echo "$program: system DLLs only, $(wc -l <<<"$imports") functions all in Windows 7 SP1, GUI subsystem, stripped, version $version, \"$copyright\", manifest present"
