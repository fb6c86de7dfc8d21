#!/usr/bin/env bash
# Prints how long the worksheet window takes to answer a change
# (tests/app/preview_timing.cpp): a 20-problem sheet's preview painted again,
# a title typed over 10 000 problems, and at 10 000 problems, from the end of
# the layout pause, the preview painted and the count line shown for a
# choice clicked and for a key in a field. A measurement, not a test:
# nothing here passes or fails.
#
#   bench/preview.sh [ROUNDS [LONG_ROUNDS]]           Linux, offscreen, in the build
#                                                     of ./run-tests (build/, or VESTRO_BUILD)
#   bench/preview.sh windows [ROUNDS [LONG_ROUNDS]]   the Windows build under Wine
#                                                     (build-windows/, or VESTRO_WINDOWS_BUILD)
#
# On Linux, with valgrind installed, it also prints callgrind's count of the
# instructions of one change at 10 000 problems (a choice clicked, a seed
# typed), laid out and painted; VESTRO_BENCH_CALLGRIND=0 leaves them out.
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"

windows=0
if [ "${1:-}" = "windows" ]; then
  windows=1
  shift
fi
rounds="${1:-50}"
long_rounds="${2:-7}"

if ((windows)); then
  vestro_install_missing "${vestro_windows_packages[@]}" xvfb xauth
  vestro_ensure_locale ja_JP.UTF-8
  build="${VESTRO_WINDOWS_BUILD:-$VESTRO_ROOT/build-windows}"
  if [ -f "$build/CMakeCache.txt" ]; then
    cmake --build "$build" -j2 --target vestro_preview_timing >/dev/null
  else
    vestro_build_windows -DVESTRO_BUILD_TESTS=ON >/dev/null
  fi
  # One Wine server for the run, as scripts/test-windows.sh starts it; the
  # window on an X server, a private Xvfb when there is no display.
  wineserver="$(sed -n 's/^VESTRO_WINESERVER:FILEPATH=//p' "$build/CMakeCache.txt")"
  export WINEPREFIX="$build/wine-prefix"
  "$wineserver" -p
  trap '"$wineserver" -k 2>/dev/null || true' EXIT
  runner=()
  [ -n "${DISPLAY:-}" ] || runner=(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp")
  echo "Under Wine ($(wine --version 2>/dev/null || echo wine)); load average $(cut -d' ' -f1-3 /proc/loadavg)."
  "${runner[@]}" "$build/wine-run" "$build/tests/app/vestro_preview_timing.exe" "$rounds" "$long_rounds" |
    tr -d '\r'
  exit 0
fi

cmake --build "$VESTRO_BUILD" -j2 --target vestro_preview_timing >/dev/null
program="$VESTRO_BUILD/tests/app/vestro_preview_timing"
echo "Linux, offscreen; load average $(cut -d' ' -f1-3 /proc/loadavg)."
QT_QPA_PLATFORM=offscreen "$program" "$rounds" "$long_rounds"
if [ "${VESTRO_BENCH_CALLGRIND:-1}" != "0" ] && command -v valgrind >/dev/null; then
  for kind in choice seed; do
    instructions="$(QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file=/dev/null \
      '--toggle-collect=*MeasuredChange*' "$program" relayout "$kind" 2>&1 >/dev/null |
      sed -n 's/.*Collected : *//p')"
    echo "one change at 10000 problems ($kind), laid out and painted: $instructions instructions (callgrind)"
  done
fi
