#!/usr/bin/env bash
# Installs the game into a temporary prefix and runs the installed copy from elsewhere, started by name
# through PATH as a desktop would: it must find its own assets, answer --help, and play a few seconds
# offscreen until it is told to quit. Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*"; exit 1; }
[[ -x $prefix/bin/morwick ]] || fail "no bin/morwick"
[[ -d $prefix/share/morwick/assets/materials ]] || fail "no assets"
desktop=$prefix/share/applications/morwick.desktop
[[ -f $desktop ]] || fail "no desktop entry"
grep -qx 'Exec=morwick' "$desktop" || fail "the desktop entry does not start morwick"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f $prefix/share/icons/hicolor/256x256/apps/$icon.png ]] || fail "no icon named $icon"
[[ ! -e $prefix/bin/morwick-drive ]] || fail "a development tool was installed"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi

# Somewhere with no assets/ of its own, and no hint of where the source tree is.
away=$(mktemp -d)
trap 'rm -rf "$prefix" "$away"' EXIT
cd "$away"
unset MORWICK_ASSETS
export PATH="$prefix/bin:$PATH" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

morwick --help | grep -q -- '--assets' || fail "--help does not list the options"

# The game has no end of its own: it opens its splash, whose app-open ad then waits for a player to close it,
# until the system asks it to quit (SIGTERM, as at logout). The menu, which stores the first launch, comes only
# after the ad is closed, so what shows the shell ran is its ad service coming up.
status=0
timeout --preserve-status -s TERM 11 morwick --prefs "$away/prefs" --size 640x360 --log info 2>"$away/log" || status=$?
grep -v '^\[info\]' "$away/log" || true
[[ $status -eq 0 ]] || fail "the installed game ended with status $status"
! grep -q '^\[error\]' "$away/log" || fail "the installed game logged an error"
grep -q 'local ad network ready' "$away/log" || fail "the installed game did not reach its splash"
echo "install: runs from $prefix"
