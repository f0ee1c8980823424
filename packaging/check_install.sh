#!/usr/bin/env bash
# Installs a built tree into a throw-away prefix, checks that the program, its desktop entry,
# its four icons, its AppStream metainfo and its manual page land where a desktop's
# application menu, a software centre and man look, then uninstalls and checks
# that nothing is left. Usage: packaging/check_install.sh [build-dir]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
cd "$repo"
prefix=$(mktemp -d)
# The check's install writes its own manifest; the one of a real install is put back after.
manifest="$build/install_manifest.txt"
saved=""
if [ -f "$manifest" ]; then saved=$(mktemp); cp "$manifest" "$saved"; fi
restore() {
  rm -rf "$prefix"
  if [ -n "$saved" ]; then mv "$saved" "$manifest"; else rm -f "$manifest"; fi
}
trap restore EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
expected=(
  bin/pellix
  share/applications/pellix.desktop
  share/icons/hicolor/16x16/apps/pellix.png
  share/icons/hicolor/32x32/apps/pellix.png
  share/icons/hicolor/48x48/apps/pellix.png
  share/icons/hicolor/256x256/apps/pellix.png
  share/metainfo/com.quorvel.PellixSolitaire.metainfo.xml
)
# The manual page is there when the build had scdoc to write it.
if grep -q '^PELLIX_MANUAL_PAGES:BOOL=ON' "$build/CMakeCache.txt"; then
  expected+=(share/man/man6/pellix.6)
fi
for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
[ -x "$prefix/bin/pellix" ] || { echo "bin/pellix is not executable"; exit 1; }
# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3*256+$4 "x" $7*256+$8 }'; }
for size in 16 32 48 256; do
  got=$(png_size "$prefix/share/icons/hicolor/${size}x${size}/apps/pellix.png")
  [ "$got" = "${size}x${size}" ] || { echo "icon ${size}x${size} is $got"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/pellix.desktop"
else
  echo "desktop-file-validate not found (package desktop-file-utils): desktop entry not validated"
fi
find "$prefix" -type f | sed "s|^$prefix/||" | sort

make --no-print-directory uninstall BUILD="$build" >/dev/null
left=$(find "$prefix" -type f | wc -l)
[ "$left" -eq 0 ] || { echo "uninstall left $left files"; find "$prefix" -type f; exit 1; }
echo "install and uninstall: ok"
