#!/usr/bin/env bash
# Builds the Debian package the way Debian does (dpkg-buildpackage) from a
# copy of the sources, checks it with lintian, installs it with apt-get beside
# Debian's different game of the old name, pegsolitaire, and tests it as
# installed: the game on a virtual X server through autopkgtest, the two
# games side by side, and the installed desktop entry, metainfo and icons.
# Both packages stay installed afterwards. Needs root, or sudo, for apt-get
# and autopkgtest.
# Usage: scripts/test-package.sh [BUILD_DIR]   (default: build)
# The package and its logs go to BUILD_DIR/debian-package.
set -uo pipefail
cd "$(dirname "$0")/.."

mkdir -p "${1:-build}"
out=$(realpath "${1:-build}")/debian-package
app_id=$(sed -n 's/^set(PEG_APP_ID "\([^"]*\)".*/\1/p' CMakeLists.txt)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

# The package's build and its checks need more than the test command does:
# the build's own packages, and debhelper, lintian, autopkgtest and the
# validators of what it installs.
bash scripts/install-deps.sh || exit 1
source scripts/lib/install-packages.sh
install_missing_packages build-essential debhelper dpkg-dev lintian autopkgtest \
  desktop-file-utils appstream file || exit 1
source tests/lib/tally.sh
source tests/lib/xvfb.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# dpkg-buildpackage writes the package beside the source tree, so the tree is
# copied into the output folder first: the checkout and its parent stay clean.
# In a git checkout only the files git knows (or would add) are copied, which
# leaves build folders behind.
copy_sources() {
  rm -rf "$out" && mkdir -p "$out/src" || return 1
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
      tar -c --null -T - | tar -x -C "$out/src"
  else
    tar -c --exclude='./build*' --exclude='./obj-*' . | tar -x -C "$out/src"
  fi
}

# --post-clean leaves the tree as it was, for autopkgtest to copy.
build_package() {
  (cd "$out/src" && dpkg-buildpackage -us -uc -b -Jauto --post-clean) || return 1
  deb=$(find "$out" -maxdepth 1 -name 'pegsoritea_*.deb' -print -quit)
  changes=$(find "$out" -maxdepth 1 -name 'pegsoritea_*.changes' -print -quit)
  [ -n "$deb" ] && [ -n "$changes" ]
}

run_lintian() {
  lintian --fail-on error,warning --display-info --pedantic "$changes" |
    tee "$out/lintian.txt"
}

# The version of Debian's pegsolitaire in the archive. A build of ours from
# before the rename was also called pegsolitaire, numbered higher, and took
# its place; only the archive tells the two apart.
other_game_version() {
  apt-cache madison pegsolitaire | awk -F' *[|] *' '$3 ~ / Packages$/ { print $2; exit }'
}

# Debian's own pegsolitaire, a different game, goes in first, so that ours is
# seen to install beside it.
install_other_game() {
  local version
  version=$(other_game_version)
  [ -n "$version" ] || { echo "apt knows no pegsolitaire in the archive: run apt-get update"; return 1; }
  "${sudo_cmd[@]}" apt-get install -y -q --allow-downgrades --no-install-recommends "pegsolitaire=$version"
}

install_package() {
  "${sudo_cmd[@]}" apt-get install -y -q --reinstall --no-install-recommends "$deb"
}

# The control data: our name and section, the data packages we name, and the
# Qt libraries that dpkg-shlibdeps must have found. Nothing pushes another
# package out: no Conflicts, Replaces or Breaks.
check_info() {
  local info want
  info=$(dpkg-deb --info "$deb") || return 1
  echo "$info"
  for want in 'Package: pegsoritea' 'Section: games' 'Maintainer: .+' \
    'Depends: .*fonts-ipafont-gothic' 'Depends: .*qt6-translations-l10n' \
    'Depends: .*libqt6widgets6' 'Depends: .*libqt6gui6' 'Depends: .*libc6' \
    'Description: .+'; do
    grep -Eq "^ *$want" <<<"$info" || { echo "missing: $want"; return 1; }
  done
  if grep -Eq '^ *(Conflicts|Replaces|Breaks):' <<<"$info"; then
    echo "the package must not push another one out"
    return 1
  fi
}

# Debian keeps games in /usr/games, with their manual in section 6.
check_contents() {
  local list want missing=0
  list=$(dpkg-deb --contents "$deb" | awk '{print $6}') || return 1
  echo "$list"
  for want in ./usr/games/pegsoritea \
    ./usr/share/man/man6/pegsoritea.6.gz \
    ./usr/share/doc/pegsoritea/copyright \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "./usr/share/icons/hicolor/64x64/apps/$app_id.png" \
    "./usr/share/icons/hicolor/128x128/apps/$app_id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$app_id.png"; do
    grep -Fxq "$want" <<<"$list" || { echo "missing: $want"; missing=1; }
  done
  if grep -q '^\./usr/bin/' <<<"$list"; then
    echo "a game must not be in /usr/bin"
    missing=1
  fi
  return $missing
}

# The test of debian/tests, run on this machine against the installed package.
run_installed_test() {
  "${sudo_cmd[@]}" autopkgtest --output-dir "$out/autopkgtest" "$deb" "$out/src/" -- null
}

# Both packages are installed, Debian's at the archive's version, and each
# owns its own program: dpkg's checksums show /usr/games/pegsolitaire is still
# the file Debian's package put there, untouched by ours, so starting it
# starts that game.
check_side_by_side() {
  local other
  other=$(other_game_version)
  dpkg-query -W -f='${Package} ${Version} ${Status}\n' pegsolitaire pegsoritea | tee "$work/status"
  grep -Fxq "pegsolitaire $other install ok installed" "$work/status" || { echo "Debian's pegsolitaire $other is not installed"; return 1; }
  grep -Eq '^pegsoritea .* install ok installed$' "$work/status" || { echo "pegsoritea is not installed"; return 1; }
  dpkg -S /usr/games/pegsolitaire /usr/games/pegsoritea | tee "$work/owners"
  grep -Fxq 'pegsolitaire: /usr/games/pegsolitaire' "$work/owners" || { echo "/usr/games/pegsolitaire is not Debian's package's"; return 1; }
  grep -Fxq 'pegsoritea: /usr/games/pegsoritea' "$work/owners" || { echo "/usr/games/pegsoritea is not ours"; return 1; }
  [ ! -L /usr/games/pegsolitaire ] || { echo "/usr/games/pegsolitaire is a link"; return 1; }
  [ -z "$(dpkg-divert --list /usr/games/pegsolitaire)" ] || { echo "/usr/games/pegsolitaire is diverted"; return 1; }
  dpkg --verify pegsolitaire > "$work/verify"
  [ ! -s "$work/verify" ] || { cat "$work/verify"; echo "Debian's pegsolitaire has files changed"; return 1; }
}

# Started by its installed path, ours opens the game's window, with our window
# class, in the process that was started from that path.
starts_our_game() {
  xvfb_run 1280x1024x24 bash -c '
    source tests/lib/game-window.sh
    start_game_window /usr/games/pegsoritea
    xprop -id "$window" WM_CLASS | tee /dev/stderr | grep -Fq "\"pegsoritea\"" || exit 1
    [ "$(xdotool getwindowpid "$window")" = "$pid" ] || { echo "the window is not of the started process"; exit 1; }
    readlink "/proc/$pid/exe"
    [ "$(readlink "/proc/$pid/exe")" = /usr/games/pegsoritea ]'
}

validate_desktop() {
  local entry=/usr/share/applications/$app_id.desktop
  desktop-file-validate "$entry" || return 1
  grep -Fx 'Exec=/usr/games/pegsoritea' "$entry" || { echo "Exec is not /usr/games/pegsoritea"; return 1; }
  [ -x /usr/games/pegsoritea ]
}

validate_metainfo() {
  appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml"
}

# Each PNG must really be the size of the folder it sits in.
check_icon_sizes() {
  local size info
  for size in 48 64 128 256; do
    info=$(file "/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    grep -q "PNG image data, $size x $size" <<<"$info" || { echo "$info"; return 1; }
  done
}

deb=""
changes=""
check "copy the sources to $out/src" copy_sources
check "dpkg-buildpackage -us -uc -b builds the package" build_package
if [ -n "$deb" ]; then
  check "lintian: no error, no warning" run_lintian
  check "dpkg-deb --info: name, section, dependencies" check_info
  check "dpkg-deb --contents: game, manual, desktop entry, icons, metainfo" check_contents
  check "apt-get install pegsolitaire, Debian's different game" install_other_game
  check "apt-get install $(basename "$deb")" install_package
  check "both installed, each owning its /usr/games program" check_side_by_side
  check "/usr/games/pegsoritea opens our window on Xvfb" starts_our_game
  check "autopkgtest (null): the installed game on Xvfb, and its beeps on weston" run_installed_test
  check "desktop-file-validate, Exec in /usr/games" validate_desktop
  check "appstreamcli validate --no-net" validate_metainfo
  check "icons have their folders' sizes" check_icon_sizes
  echo "     $(basename "$deb"): $(stat -c %s "$deb") bytes"
  dpkg-deb --field "$deb" Depends | sed 's/^/     Depends: /'
  [ -s "$out/lintian.txt" ] && sed 's/^/     lintian: /' "$out/lintian.txt"
else
  fail "package checks: no package was built"
fi

tally_verdict package
