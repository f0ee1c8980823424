#!/usr/bin/env bash
# Takes the README's pictures: one fresh deal of each game, in the real window of the desktop
# driver under Xvfb, cropped to the program's window and saved as docs/<game>.png.
#
#   docs/screenshots.sh [PROGRAM]     PROGRAM defaults to ./build/pellix
#
# Each game is picked by the settings file the program starts with, and PELLIX_SEED fixes the
# deals (one seed per game, so the two games on the same layout show different cards), so the
# pictures only change when the program's drawing does. Solitaire and Klondike are shown after
# one click on the hand. Needs xvfb, xdotool, imagemagick and python3.
set -uo pipefail
cd "$(dirname "$0")/.."

program=${1:-./build/pellix}
seed=${PELLIX_SEED:-20240608}
games=("0 solitaire Solitaire" "1 klondike Klondike" "2 pyramid Pyramid" "3 golf Golf" "4 gaps Gaps")

if [ ! -x "$program" ]; then
  echo "FAIL: $program has not been built"
  exit 1
fi
for tool in Xvfb xdotool import convert compare python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is not installed"
    exit 1
  fi
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then kill "$program_pid"; fi
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "FAIL: Xvfb did not start"
  cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

# Cards turn up with short pauses and fly: waits until two pictures of the window a quarter of
# a second apart are the same, and leaves the last one in $work/after.png.
wait_until_settled() {
  local x=$1 y=$2 w=$3 h=$4 before="$work/before.png" after="$work/after.png"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$before" 2>/dev/null
  for _ in $(seq 40); do
    sleep 0.25
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$after" 2>/dev/null
    [ "$(compare -metric AE "$before" "$after" null: 2>&1)" = "0" ] && return 0
    mv "$after" "$before"
  done
  return 1
}

# One game: start it from its own settings, close the About box, wait for the deal to settle,
# cut the window out of the screen.
shoot() {
  local id=$1 file=$2 name=$3
  local config="$work/config-$id"
  mkdir -p "$config/quorvel"
  printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire]\r\n"GameId"=dword:%08x\r\n' \
    "$id" >"$config/quorvel/user.reg"

  env -u PELLIX_DRIVER XDG_CONFIG_HOME="$config" PELLIX_SEED="$((seed + id))" "$program" \
    >"$work/pellix-$id.log" 2>&1 &
  program_pid=$!
  local window
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^MainFrame$' 2>/dev/null | head -n1)
  if [ -z "$window" ]; then
    echo "FAIL: $name: no window appeared"
    cat "$work/pellix-$id.log"
    return 1
  fi
  sleep 0.5
  xdotool mousemove 512 384 key Escape
  local title="Pellix Solitaire - $name (Single Pack)" now=""
  for _ in $(seq 50); do
    now=$(xdotool getwindowname "$window" 2>/dev/null)
    [ "$now" = "$title" ] && break
    sleep 0.1
  done
  if [ "$now" != "$title" ]; then
    echo "FAIL: $name: the title is \"$now\", not \"$title\""
    return 1
  fi
  local geometry x y w h
  geometry=$(xdotool getwindowgeometry --shell "$window")
  x=$(sed -n 's/^X=//p' <<<"$geometry"); y=$(sed -n 's/^Y=//p' <<<"$geometry")
  w=$(sed -n 's/^WIDTH=//p' <<<"$geometry"); h=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
  wait_until_settled "$x" "$y" "$w" "$h" || { echo "FAIL: $name: the deal kept moving for 10 s"; return 1; }

  if [ "$id" -le 1 ]; then
    # The hand is the first of seven columns of large cards (75 x 105, 4 pixels apart)
    # centred in the window, 4 pixels below the menu bar.
    local bar
    bar=$(python3 .ci/screen_probe.py menubar "$work/after.png" 0 0 "$w") || return 1
    xdotool mousemove $((x + (w - 7 * 79 + 4) / 2 + 37)) $((y + bar + 4 + 52)) click 1
  fi
  # The pointer goes off the window, out of the picture.
  xdotool mousemove 1023 767
  wait_until_settled "$x" "$y" "$w" "$h" || { echo "FAIL: $name: the table kept moving for 10 s"; return 1; }
  # A palette PNG where the picture has few enough colours, which keeps it exact and small.
  convert "$work/after.png" -strip -define png:compression-level=9 "docs/$file.png"

  python3 .ci/desktop_request.py close "$window"
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    echo "FAIL: $name: the program did not close"
    return 1
  fi
  wait "$program_pid"
  program_pid=""
  echo "saved docs/$file.png ($name, ${w}x${h}, $(stat -c %s "docs/$file.png") bytes)"
}

failures=0
for game in "${games[@]}"; do
  read -r id file name <<<"$game"
  shoot "$id" "$file" "$name" || failures=$((failures + 1))
done
exit $((failures > 0))
