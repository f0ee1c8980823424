#!/usr/bin/env bash
# Builds the Debian package of the game with the distribution's own tools, from a copy of the
# tree, so that everything dpkg-buildpackage writes (it puts the packages beside the source
# folder) stays in OUT; then checks the packages with lintian and what they install for
# software centres with appstreamcli and desktop-file-validate.
#
#   packaging/build_deb.sh [OUT]      OUT defaults to build/deb
#
# DEB_BUILD_OPTIONS is passed on (`nocheck` leaves the tests out; `make deb` sets it). The
# build dependencies named in debian/control are installed with apt-get when missing.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$repo/build/deb}")
cd "$repo"
fail() { echo "FAIL: $*"; exit 1; }

# The package's version is the program's: the changelog, CMake and the metainfo agree.
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
program_version=$(sed -n 's/^project(PellixSolitaire VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ "$version" = "$program_version" ] ||
  fail "debian/changelog is at $version, CMakeLists.txt at $program_version"
grep -q "<release version=\"$version\"" packaging/com.quorvel.PellixSolitaire.metainfo.xml ||
  fail "the metainfo has no release $version"

# The copy holds what git tracks and the new files it does not ignore (all of the tree less
# the build folders where there is no git).
src="$out/pellix-$version"
rm -rf "$out"
mkdir -p "$src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf - | tar -xf - -C "$src"
else
  tar --exclude='./build*' --exclude='./out' -cf - . | tar -xf - -C "$src"
fi

profiles=""
case " ${DEB_BUILD_OPTIONS:-} " in *" nocheck "*) profiles=nocheck ;; esac
export DEB_BUILD_PROFILES="$profiles"
if ! (cd "$src" && dpkg-checkbuilddeps ${profiles:+-P "$profiles"} 2>/dev/null); then
  echo "Installing the build dependencies of debian/control"
  sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq ${profiles:+-P "$profiles"} "$src" >/dev/null
fi

echo "Building the package in $out/ (dpkg-buildpackage's output goes to $out/build.log)"
if ! (cd "$src" && dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log"
  fail "dpkg-buildpackage: the whole log is $out/build.log"
fi
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb="$out/pellix_${version}_${arch}.deb"
changes="$out/pellix_${version}_${arch}.changes"
[ -f "$deb" ] || fail "no $deb"

echo "== the package's files"
dpkg-deb -c "$deb" | awk '{ print $1, $6 ($7 ? " " $7 " " $8 : "") }' | tee "$out/files.txt"

echo "== lintian"
# lintian leaves its caches in the temporary folder: it gets one of its own here.
mkdir -p "$out/lintian-tmp"
TMPDIR="$out/lintian-tmp" lintian --display-info --fail-on error,warning,info "$changes" | tee "$out/lintian.txt"
rm -rf "$out/lintian-tmp"
echo "lintian: $(wc -l <"$out/lintian.txt") tags"

# The checkers read the files as the package installs them.
contents="$out/contents"
dpkg-deb -x "$deb" "$contents"
echo "== appstreamcli validate"
appstreamcli validate --strict --pedantic --no-net "$contents"/usr/share/metainfo/*.metainfo.xml
echo "== desktop-file-validate"
desktop-file-validate "$contents/usr/share/applications/pellix.desktop"
echo "desktop-file-validate: no complaint"
echo "package: $deb"
