#!/usr/bin/env bash
# What the settings store costs in system calls: the real program under strace, on a private
# Xvfb with openbox, through a first start, a start with stored settings, one window move, a
# maximise and a restore, and the close; the calls on the settings file counted for each step.
# A game played to a win is counted the same way from the headless test that plays one.
#
#   bench/scripts/settings_syscalls.sh [BUILD]     BUILD defaults to ./build
#
# Needs strace, Xvfb, openbox, xdotool and python3.
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
program=$build/pellix
for tool in strace Xvfb openbox xdotool python3; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
work=$(mktemp -d)
xvfb_pid="" wm_pid="" program_pid=""
cleanup() {
  for pid in $program_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

now() { date +%s.%N; }
# Counts, in strace's log, the calls on the settings file between two moments.
count() {
  python3 - "$1" "$2" "$3" <<'EOF'
import re, sys
log, start, end = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
counts = dict.fromkeys(["stat", "open", "read", "write", "fsync", "replace", "lock"], 0)
for line in open(log):
    m = re.match(r"(?:\d+ +)?(\d+\.\d+) (\w+)\((.*)", line)
    if not m or not start <= float(m.group(1)) < end:
        continue
    call, rest = m.group(2), m.group(3)
    if "quorvel" not in rest:
        continue
    if call in ("newfstatat", "statx", "stat", "lstat", "fstat"):
        counts["stat"] += "user.reg" in rest and ".lock" not in rest
    elif call in ("openat", "open"):
        counts["open"] += '/user.reg"' in rest
    elif call == "read":
        counts["read"] += "user.reg>" in rest
    elif call == "write":
        counts["write"] += "user.reg" in rest
    elif call in ("fsync", "fdatasync"):
        counts["fsync"] += 1
    elif call.startswith("rename"):
        counts["replace"] += bool(re.search(r'/user\.reg"\)', rest))
    elif call == "flock":
        counts["lock"] += "LOCK_EX" in rest
print(" ".join(f"{counts[k]:>7}" for k in counts))
EOF
}
header() { printf '%-34s %7s %7s %7s %7s %7s %7s %7s\n' step stat open read write fsync replace lock; }

# One run of the program: started, About box closed, then the steps named.
run() {
  local label=$1 config=$2
  local log="$work/${label// /-}.log"
  shift 2
  strace -f -ttt -y -e trace=openat,read,write,rename,renameat,renameat2,fsync,fdatasync,newfstatat,statx,flock \
    -o "$log" env -u PELLIX_DRIVER DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_CONFIG_HOME="$config" "$program" >/dev/null 2>&1 &
  program_pid=$!
  local t0 t1 window
  t0=$(now)
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^MainFrame$' 2>/dev/null | head -n1)
  sleep 1.5
  xdotool key Escape
  sleep 1.5
  t1=$(now)
  printf '%-34s %s\n' "$label: start" "$(count "$log" "$t0" "$t1")"
  for step in "$@"; do
    t0=$(now)
    case $step in
      move) xdotool windowmove "$window" 60 40 ;;
      maximise) python3 "$here/.ci/desktop_request.py" maximize "$window" ;;
      restore) python3 "$here/.ci/desktop_request.py" restore "$window" ;;
      close) python3 "$here/.ci/desktop_request.py" close "$window" ;;
    esac
    if [ "$step" = close ]; then
      for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
      wait "$program_pid" 2>/dev/null
      program_pid=""
    else
      sleep 1.5
    fi
    t1=$(now)
    printf '%-34s %s\n' "$label: $step" "$(count "$log" "$t0" "$t1")"
  done
}

header
mkdir -p "$work/config"
run "first start" "$work/config" close
run "stored settings" "$work/config" move maximise restore close

# A game to a win: the headless test that plays a rigged Solitaire deal out, a start and all,
# under strace whole.
test_binary=$build/tests/klondike/klondike_test
filter='KlondikeWinTest.StandardIsWon'
if [ -x "$test_binary" ] && "$test_binary" --gtest_list_tests --gtest_filter="$filter" | grep -q '^  '; then
  log=$work/win.log
  PELLIX_DRIVER=headless strace -f -ttt -y -e trace=openat,read,write,rename,renameat,renameat2,fsync,fdatasync,newfstatat,statx,flock \
    -o "$log" "$test_binary" --gtest_filter="$filter" >/dev/null 2>&1
  printf '%-34s %s\n' "start and a game won (headless)" "$(count "$log" 0 1e12)"
fi
