# shellcheck shell=bash
# Shell functions that the scripts and the Win32 window's shell tests share:
# installing missing Debian packages, finding wine, the test packages'
# maintainer, starting the .exe under wine and closing it again, and timing
# the stages of scripts/test.
# Sourced, not run:
#     . "$(dirname "$0")/shell-functions.sh"

# Runs a command as root, through sudo unless this is root already.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "Installing needs root, and sudo is not installed: run" \
      "scripts/install-dependencies as root once, then this again." >&2
    return 1
  fi
}

# Installs those of the given Debian packages that are missing, and nothing
# else (needs root or sudo).
install_missing_packages() {
  local missing=() package architecture
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  # A package of another architecture (wine32:i386) needs that architecture
  # known to dpkg before apt reads the package lists.
  for package in "${missing[@]}"; do
    [[ "$package" == *:* ]] || continue
    architecture=${package##*:}
    if [ "$architecture" != "$(dpkg --print-architecture)" ] &&
      ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
      as_root dpkg --add-architecture "$architecture"
    fi
  done
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The wine loader for Windows programs of one processor (x86_64 by default;
# x86 or i686 for 32-bit ones), and wine's server. Debian's wine64 package
# installs them outside PATH.
wine_loader() {
  case "${1:-x86_64}" in
    x86_64) command -v wine64 || echo /usr/lib/wine/wine64 ;;
    x86 | i686) command -v wine || echo /usr/lib/wine/wine ;;
    *)
      echo "no wine loader for $1" >&2
      return 1
      ;;
  esac
}
wine_server() {
  command -v wineserver || echo /usr/lib/wine/wineserver
}

# wine32's loader is a 32-bit Linux program: a kernel without 32-bit support
# (ia32_emulation off) cannot start it, and no 32-bit Windows program runs.
runs_32_bit_windows_programs() {
  /usr/lib/wine/wine --version >/dev/null 2>&1
}

# The maintainer that the tests' Debian packages name (ABACUS_PACKAGE_MAINTAINER):
# an address on a domain reserved for examples, which lintian takes for a
# real one and which no mail reaches.
test_package_maintainer="Recipe Abacus CI <packaging-ci@recipe-abacus.example.org>"

# The rest serves the shell tests of the running program.

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

program_title="岚桥出品(配方算盘)"

# Starts a Windows program under a wine loader in the background, then waits
# up to SECONDS for its window to show on the X server in DISPLAY; fails the
# test when none shows. Sets program_pid and window (the X window's id);
# the program is killed if the test ends before close_program.
#     start_program LOADER PROGRAM SECONDS [WHAT, for the failure message]
start_program() {
  local loader="$1" program="$2" seconds="$3" what="${4:-}"
  "$loader" "$program" &
  program_pid=$!
  trap 'kill "$program_pid" 2>/dev/null || true' EXIT
  window=""
  local deadline=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    # xdotool takes the name as a pattern, where brackets group.
    window=$(xdotool search --onlyvisible --name "^${program_title//[()]/.}\$" 2>/dev/null | head -n 1) &&
      [ -n "$window" ] && return 0
    sleep 0.1
  done
  fail "no window titled $program_title${what:+ $what} within $seconds s"
}

# Closes the program's window with Alt+F4; the program must end with exit
# code 0.
close_program() {
  local what="${1:-}" status=0
  xdotool key alt+F4
  wait "$program_pid" || status=$?
  trap - EXIT
  [ "$status" -eq 0 ] || fail "the program ended with exit code $status${what:+ $what}"
}

# Reads every field of the running program from outside it, with the reader
# program (name, rectangle and text, tab-separated, a line each).
#     read_fields LOADER READER
fields=""
read_fields() { fields=$("$1" "$2" | tr -d '\r'); }
text_of() { awk -F '\t' -v name="$1" '$1 == name { print $3; found = 1 } END { exit !found }' <<<"$fields"; }
click_field() {
  local left top right bottom
  read -r left top right bottom < <(awk -F '\t' -v name="$1" '$1 == name { print $2 }' <<<"$fields")
  xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
}

# Runs a command every tenth of a second until it succeeds; fails the test
# with MESSAGE when it has not within SECONDS.
#     wait_until SECONDS MESSAGE COMMAND...
wait_until() {
  local seconds="$1" message="$2"
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$message (waited $seconds s)"
    sleep 0.1
  done
}

# The stages of scripts/test and how long each took. `stage NAME` ends the
# stage before and starts the next; `stage_times` ends the last and prints
# the times as the rows of the table in docs/testing.md (minutes:seconds).
stage_names=()
stage_seconds=()
stage_started=""
stage_end() {
  if [ -n "$stage_started" ]; then
    stage_seconds+=($((SECONDS - stage_started)))
    stage_started=""
  fi
}
stage() {
  stage_end
  stage_names+=("$1")
  stage_started=$SECONDS
  echo "== $1"
}
stage_times() {
  stage_end
  local i total=0
  echo "== stage times"
  echo "| Stage | Time |"
  echo "| --- | ---: |"
  for i in "${!stage_seconds[@]}"; do
    printf '| %s | %d:%02d |\n' "${stage_names[$i]}" $((stage_seconds[i] / 60)) $((stage_seconds[i] % 60))
    total=$((total + stage_seconds[i]))
  done
  printf '| whole run | %d:%02d |\n' $((total / 60)) $((total % 60))
}

# Builds that scripts/test starts early and needs only in its last stages.
# They run at the lowest priority, so they take only the processor time that
# the stages leave idle while they wait on browsers, wine and X servers.
# `in_background [--uninterrupted] NAME COMMAND...` starts one in a process
# group of its own, with its output in build/background/NAME.log, at the
# lowest priority; `wait_for_background NAME` waits for it and fails with the
# end of its log when it failed; `stop_background` ends those still running
# (when a stage fails). One started --uninterrupted runs at the stages' own
# priority and is waited for, not ended: an installation stopped half-way
# would leave dpkg to be mended by hand.
declare -A background_pids=() uninterrupted=()
in_background() {
  local priority=19
  if [ "$1" = --uninterrupted ]; then
    shift
    priority=0
    uninterrupted[$1]=1
  fi
  local name="$1"
  shift
  mkdir -p build/background
  # A session of its own is a scheduling group of its own where the kernel
  # groups sessions (autogroup): that group is lowered too, or it would get
  # its fair share beside the stages whatever its processes' priority.
  setsid -w sh -c '{ echo "$0" >/proc/self/autogroup; } 2>/dev/null; exec nice -n "$0" "$@"' \
    "$priority" "$@" </dev/null >"build/background/$name.log" 2>&1 &
  background_pids[$name]=$!
  echo "-- started in the background: $name (build/background/$name.log)"
}
wait_for_background() {
  local name="$1" started=$SECONDS status=0
  wait "${background_pids[$name]}" || status=$?
  unset "background_pids[$name]"
  echo "-- $name, from the background: waited $((SECONDS - started)) s for it"
  if [ "$status" -ne 0 ]; then
    tail -n 60 "build/background/$name.log"
    echo "$name failed in the background (exit code $status)" >&2
    return 1
  fi
}
stop_background() {
  local name
  for name in "${!background_pids[@]}"; do
    if [ -n "${uninterrupted[$name]:-}" ]; then
      echo "-- waiting for $name to finish (build/background/$name.log)"
      wait "${background_pids[$name]}" || true
    else
      kill -- "-${background_pids[$name]}" 2>/dev/null || true
    fi
  done
}
