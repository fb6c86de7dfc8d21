#!/usr/bin/env bash
# The Windows suites: cross-builds them in build-windows/ (beside what
# ./package windows builds there) and runs them under Wine with ctest, in the
# build's own Wine prefix and the Japanese locale (code page 932).
set -euo pipefail
source "$(dirname "$0")/setup.sh"
vestro_install_missing "${vestro_windows_packages[@]}" xvfb xauth
vestro_ensure_locale ja_JP.UTF-8

vestro_build_windows -DVESTRO_BUILD_TESTS=ON "$@"
cd "$VESTRO_BUILD"
# One Wine server for the whole run, with Wine's services started here
# rather than by the first test: they outlive the program that starts them
# and hold its output open, and ctest would wait on that test until they
# ended.
wineserver="$(sed -n 's/^VESTRO_WINESERVER:FILEPATH=//p' CMakeCache.txt)"
export WINEPREFIX="$VESTRO_BUILD/wine-prefix"
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT
./wine-run cmd /c exit </dev/null >/dev/null 2>&1
# Wine's client and server now and then lose their connection as a program
# starts ("wine client error: recvmsg"), which fails that test alone: a
# test gets three runs, and a real fault fails all three.
# The GUI suites draw their windows on an X server: a private Xvfb when
# there is no display.
runner=()
[ -n "${DISPLAY:-}" ] || runner=(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp")
"${runner[@]}" ctest --output-on-failure -j"$(nproc)" --repeat until-pass:3
