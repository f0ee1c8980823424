#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian 12 system and plays it there: a minimal root
# made by debootstrap from the distribution's packages, the package installed into it with
# apt (which brings its dependencies), the game started by a player of that system on an Xvfb
# screen, its window looked for and photographed; then the package is purged and no file of
# it may be left (the player's own settings stay, as with any package).
#
#   packaging/check_deb.sh [DEB] [WORK]
#
# DEB defaults to the one `make deb` made in build/deb/, WORK to build/deb-root/. The
# debootstrap tarball and the packages apt fetched are kept in WORK, so a second run
# downloads nothing; the root itself is made anew each run. Needs root, debootstrap, Xvfb,
# xdotool, imagemagick and python3; the mirror is the one apt is set up with. The picture is
# left as WORK/pellix.png and the manual page, as `man pellix` shows it there, as
# WORK/pellix.6.txt.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
fail() { echo "FAIL: $*"; exit 1; }

[ "$(id -u)" = 0 ] || fail "debootstrap, chroot and the mounts need root"
# The mounts below live in a namespace of their own and go with it.
if [ "${PELLIX_CHECK_DEB_PRIVATE:-}" != 1 ]; then
  exec unshare --mount --propagation private env PELLIX_CHECK_DEB_PRIVATE=1 bash "$0" "$@"
fi

arch=$(dpkg-architecture -qDEB_HOST_ARCH 2>/dev/null || dpkg --print-architecture)
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
deb=$(realpath "${1:-build/deb/pellix_${version}_${arch}.deb}")
work=$(realpath -m "${2:-build/deb-root}")
[ -f "$deb" ] || fail "no $deb: run make deb first"
for tool in debootstrap Xvfb xdotool import python3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# The mirror apt has for bookworm's main component, from the one-line or the deb822 lists.
mirror=$(python3 - /etc/apt/sources.list /etc/apt/sources.list.d/* <<'PY'
import sys
for path in sys.argv[1:]:
    try:
        text = open(path, encoding="utf-8").read()
    except OSError:
        continue
    if path.endswith(".sources"):
        for stanza in text.split("\n\n"):
            fields = {}
            for line in stanza.splitlines():
                if ":" in line and not line.startswith(("#", " ")):
                    key, value = line.split(":", 1)
                    fields[key.strip().lower()] = value.split()
            if "deb" in fields.get("types", []) and "bookworm" in fields.get("suites", []) \
                    and "main" in fields.get("components", []) and fields.get("uris"):
                print(fields["uris"][0]); sys.exit(0)
    else:
        for line in text.splitlines():
            words = [w for w in line.split() if not w.startswith("[")]
            if len(words) >= 4 and words[0] == "deb" and words[2] == "bookworm" and "main" in words[3:]:
                print(words[1]); sys.exit(0)
sys.exit(1)
PY
) || fail "apt has no mirror for bookworm main in /etc/apt/sources.list*"

root="$work/root"
tarball="$work/bookworm-minbase-$arch.tar"
archives="$work/apt-archives"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid"; fi
  for mount in "$root/tmp/.X11-unix" "$root/var/cache/apt/archives" "$root/proc" "$root/dev/pts" "$root/dev" "$root"; do
    if mountpoint -q "$mount" 2>/dev/null; then umount -l "$mount"; fi
  done
  rmdir "$root" 2>/dev/null || true
}
trap cleanup EXIT
in_root() { chroot "$root" "$@"; }
step_start=$SECONDS
step() { echo "== $1 ($((SECONDS - step_start)) s so far)"; }

mkdir -p "$work" "$archives/partial"
# The root lives in memory: quick to fill, and gone at once afterwards.
rm -rf --one-file-system "$root"
mkdir -p "$root"
mount -t tmpfs -o mode=755,size=4g tmpfs "$root"
if [ ! -f "$tarball" ]; then
  step "fetching bookworm's minimal system from $mirror into $tarball"
  debootstrap --variant=minbase --arch="$arch" --make-tarball="$tarball" bookworm "$work/tarball-work" "$mirror" \
    >"$work/debootstrap.log" 2>&1 || { tail -n 20 "$work/debootstrap.log"; fail "debootstrap --make-tarball"; }
  rm -rf "$work/tarball-work"
fi
step "making a fresh Debian 12 root in $root"
debootstrap --variant=minbase --arch="$arch" --unpack-tarball="$tarball" bookworm "$root" "$mirror" \
  >"$work/debootstrap.log" 2>&1 || { tail -n 20 "$work/debootstrap.log"; fail "debootstrap"; }
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t proc proc "$root/proc"
mount --bind "$archives" "$root/var/cache/apt/archives"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# No service a package brings is started in the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
in_root apt-get update -qq
# man-db only to read the manual page afterwards; the package itself needs none of it.
in_root apt-get install -y -qq --no-install-recommends man-db >"$work/apt-man-db.log" 2>&1 ||
  { tail -n 20 "$work/apt-man-db.log"; fail "apt-get install man-db"; }
in_root useradd --create-home --shell /bin/bash player

# Every path of the system before the package, to compare with what its removal leaves
# (less the run-time state and the package system's own records and caches).
list_paths() {
  in_root find / -xdev \( -path /proc -o -path /dev -o -path /run -o -path /tmp -o -path /var/cache \
    -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/log \) -prune -o -print | sort
}
list_paths >"$work/before.txt"

step "installing $(basename "$deb") with apt"
cp "$deb" "$root/tmp/"
in_root apt-get install -y -qq "/tmp/$(basename "$deb")" >"$work/apt-install.log" 2>&1 ||
  { tail -n 20 "$work/apt-install.log"; fail "apt-get install"; }
rm "$root/tmp/$(basename "$deb")"
echo "apt brought $(grep -c '^Setting up' "$work/apt-install.log") packages, the game's included"
in_root dpkg-query -W -f='${Package} ${Version} ${Status}\n' pellix
in_root dpkg -L pellix >"$work/package-paths.txt"

step "starting the game on an Xvfb screen"
mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix"
chmod 1777 /tmp/.X11-unix
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
display=":$(head -n1 "$work/display")"
export DISPLAY=$display
# A login shell of the player: the program is found on the PATH the system gives a login.
in_root runuser -l player -c "command -v pellix; DISPLAY=$display pellix >/tmp/pellix.log 2>&1 & echo \$! >/tmp/pellix.pid"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^MainFrame$' 2>/dev/null | head -n1) || true
[ -n "$window" ] || { cat "$root/tmp/pellix.log"; fail "no window appeared"; }
sleep 0.5
xdotool mousemove 512 384 key Escape
title="Pellix Solitaire - Solitaire (Single Pack)" now=""
for _ in $(seq 50); do
  now=$(xdotool getwindowname "$window" 2>/dev/null)
  [ "$now" = "$title" ] && break
  sleep 0.1
done
[ "$now" = "$title" ] || fail "the window's title is \"$now\", not \"$title\""
sleep 2
geometry=$(xdotool getwindowgeometry --shell "$window")
x=$(sed -n 's/^X=//p' <<<"$geometry"); y=$(sed -n 's/^Y=//p' <<<"$geometry")
w=$(sed -n 's/^WIDTH=//p' <<<"$geometry"); h=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/pellix.png"
colours=$(convert "$work/pellix.png" -format %k info:)
echo "window \"$now\", ${w}x${h}; picture $work/pellix.png with $colours colours"
[ "$colours" -gt 8 ] || fail "the window shows only $colours colours"
python3 .ci/desktop_request.py close "$window"
pid=$(cat "$root/tmp/pellix.pid")
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the game did not close"
settings="$root/home/player/.config/quorvel/user.reg"
[ -f "$settings" ] || fail "the game stored no settings"
echo "closed; the player's settings: /home/player/.config/quorvel/user.reg ($(stat -c %s "$settings") bytes)"
in_root runuser -l player -c "man -P cat pellix 2>/dev/null" >"$work/pellix.6.txt"
grep -q '^NAME' "$work/pellix.6.txt" || fail "man pellix shows no page"
echo "man pellix: $(wc -l <"$work/pellix.6.txt") lines"

step "purging the package and the packages it brought"
{ in_root apt-get purge -y -qq pellix && in_root apt-get autoremove --purge -y -qq; } >"$work/apt-purge.log" 2>&1 ||
  { tail -n 20 "$work/apt-purge.log"; fail "apt-get purge"; }
in_root dpkg-query -W pellix >/dev/null 2>&1 && fail "pellix is still installed"
compgen -G "$root/var/lib/dpkg/info/pellix.*" >/dev/null && fail "dpkg still keeps records of pellix"
left=""
while IFS= read -r path; do
  [ "$path" = /. ] && continue
  [ -e "$root$path" ] || [ -L "$root$path" ] || continue
  grep -qxF "$path" "$work/before.txt" || left+="$path"$'\n'
done <"$work/package-paths.txt"
[ -z "$left" ] || { printf 'left by the package:\n%s' "$left"; fail "the removal left files of the package"; }
# Beyond its own files, nothing new may stay but the player's home folder.
list_paths | comm -13 "$work/before.txt" - | grep -v '^/home/player\(/\|$\)' >"$work/left.txt" || true
if [ -s "$work/left.txt" ]; then cat "$work/left.txt"; fail "the removal left these behind"; fi
echo "removed: none of its $(wc -l <"$work/package-paths.txt") paths and nothing else is left;" \
  "the player's home keeps: $(cd "$root/home/player" && find . -type f | sed 's|^\./||' | sort | tr '\n' ' ')"
step "done"
