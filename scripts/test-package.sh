#!/usr/bin/env bash
# Builds the Debian package from a configured build directory and checks it:
# the installed desktop entry and metainfo validate, and the package's control
# data and file list hold what a desktop install needs.
# Usage: scripts/test-package.sh [BUILD_DIR]   (default: build)
set -uo pipefail
cd "$(dirname "$0")/.."

build_dir=$(realpath "${1:-build}")
if [ ! -f "$build_dir/CPackConfig.cmake" ]; then
  echo "package: $build_dir is not a configured build directory" >&2
  echo "package: 0 passed, 1 failed"
  exit 1
fi
app_id=$(sed -n 's/^PEG_APP_ID:STRING=//p' "$build_dir/CMakeCache.txt")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
check() {
  local name=$1
  shift
  if "$@" >"$work/out" 2>&1; then
    echo "ok   $name"
    passed=$((passed + 1))
  else
    echo "FAIL $name"
    sed 's/^/     /' "$work/out"
    failed=$((failed + 1))
  fi
}

buildPackage() {
  cmake --build "$build_dir" --target pegsolitaire &&
    cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/deb" || return 1
  deb=$(find "$work/deb" -maxdepth 1 -name '*.deb' -print -quit)
  [ -n "$deb" ]
}

installTree() {
  DESTDIR="$work/root" cmake --install "$build_dir" --prefix /usr
}

validateDesktop() {
  desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
}

validateMetainfo() {
  appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml"
}

# The control data: our name and section, the fonts we name, and the Qt
# libraries that dpkg-shlibdeps must have found.
checkInfo() {
  local info
  info=$(dpkg-deb --info "$deb") || return 1
  echo "$info"
  local want
  for want in 'Package: pegsolitaire' 'Section: games' 'Maintainer: .+' \
    'Depends: .*fonts-ipafont-gothic' 'Depends: .*libqt6widgets6' \
    'Depends: .*libqt6gui6' 'Depends: .*libc6' 'Description: .+'; do
    grep -Eq "^ *$want" <<<"$info" || { echo "missing: $want"; return 1; }
  done
}

checkContents() {
  local list
  list=$(dpkg-deb --contents "$deb" | awk '{print $NF}') || return 1
  local want missing=0
  for want in ./usr/bin/pegsolitaire \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "./usr/share/icons/hicolor/64x64/apps/$app_id.png" \
    "./usr/share/icons/hicolor/128x128/apps/$app_id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$app_id.png"; do
    grep -Fxq "$want" <<<"$list" || { echo "missing: $want"; missing=1; }
  done
  return $missing
}

# Each PNG must really be the size of the folder it sits in.
checkIconSizes() {
  local size info
  for size in 48 64 128 256; do
    info=$(file "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    grep -q "PNG image data, $size x $size" <<<"$info" || { echo "$info"; return 1; }
  done
}

deb=""
check "cpack -G DEB builds the package" buildPackage
check "cmake --install into a staging root" installTree
check "desktop-file-validate" validateDesktop
check "appstreamcli validate --no-net" validateMetainfo
check "icons have their folders' sizes" checkIconSizes
if [ -n "$deb" ]; then
  check "dpkg-deb --info: name, section, dependencies" checkInfo
  check "dpkg-deb --contents: executable, desktop entry, icons, metainfo" checkContents
  echo "     $(basename "$deb"): $(stat -c %s "$deb") bytes"
else
  echo "FAIL dpkg-deb checks: no package was built"
  failed=$((failed + 2))
fi

echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
