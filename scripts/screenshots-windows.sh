#!/usr/bin/env bash
# scripts/screenshots-windows.sh ZIP [SETUP]
#
# Photographs vestro.exe from the Windows zip under Xvfb and Wine, in a Wine
# virtual desktop so that Wine draws the window frames and captions as
# Windows does: docs/windows-form.png, docs/windows-worksheet.png and
# docs/windows-worksheet-step.png, the worksheet window with a pick of
# step 4-6 (seed 42). (Wine
# 8 leaves the About box black on the screen, though it paints it: its
# picture in docs/windows-about.png is the one the window itself holds.) The program is driven by keys, as in
# tests/windows/vestro-keys.sh. Display :58 unless VESTRO_SHOT_DISPLAY names
# another.
#
# The guide (docs/guide/) shows the same three windows; with the installer
# SETUP it shows its components page too, photographed on a walk through it
# by scripts/windows-setup-screenshots.sh.
set -euo pipefail
zip="$(realpath "$1")"
setup="${2:+$(realpath "$2")}"
docs="$(cd "$(dirname "$0")/.." && pwd)/docs"
work="$(mktemp -d /tmp/vestro-shots-XXXXXX)"
export DISPLAY="${VESTRO_SHOT_DISPLAY:-:58}"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all LANG=ja_JP.UTF-8 WINEDLLOVERRIDES='mscoree,mshtml='
unset LC_ALL LC_CTYPE LC_MESSAGES LANGUAGE
xvfb_pid=""
finish() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
wine wineboot --init >"$work/wineboot.log" 2>&1 && wineserver -w
unzip -q "$zip" -d "$work/zip"
cd "$(dirname "$(find "$work/zip" -name vestro.exe | head -1)")"

wine explorer /desktop=vestro,960x700 vestro.exe >"$work/vestro.log" 2>&1 &
desktop=""
for _ in $(seq 150); do
  desktop="$(xdotool search --onlyvisible --name 'Wine' 2>/dev/null | head -1)" && [ -n "$desktop" ] && break
  sleep 0.2
done
keys() { xdotool key --delay 100 "$@"; sleep 0.5; }
# The desktop's picture cut to the window at its top-left corner, WIDTH x
# HEIGHT pixels with the frame.
shot() {
  sleep 3
  xwd -id "$desktop" -silent | xwdtopnm 2>/dev/null | pnmcut -left 0 -top 0 -width "$2" -height "$3" |
    pnmtopng >"$docs/$1.png"
  echo "Wrote $docs/$1.png"
}
sleep 10
shot windows-form 431 543
keys shift+Tab
keys Return
sleep 3
shot windows-worksheet 928 657
# The worksheet window's focus is on 問題を選ぶ: Tab to 学年・単元, Down to
# the tenth step (4-6), then Tab over its two limits and the count to the
# seed.
keys Tab
for _ in $(seq 10); do keys Down; done
keys Tab Tab Tab Tab
keys ctrl+a
xdotool type --delay 40 42
shot windows-worksheet-step 928 657
keys Escape
keys Escape

for name in windows-form windows-worksheet windows-worksheet-step; do
  cp "$docs/$name.png" "$docs/guide/$name.png"
done
echo "Wrote $docs/guide/windows-form.png, windows-worksheet.png and windows-worksheet-step.png"
if [ -n "$setup" ]; then
  mkdir "$work/setup"
  "$docs/../scripts/windows-setup-screenshots.sh" "$setup" "$work/setup" >/dev/null
  cp "$work/setup/windows-setup-3-components.png" "$docs/guide/"
  echo "Wrote $docs/guide/windows-setup-3-components.png"
fi
