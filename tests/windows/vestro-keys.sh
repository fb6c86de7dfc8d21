#!/usr/bin/env bash
# vestro-keys.sh ZIP LINUX_CLI
#
# vestro.exe from the portable zip, under Xvfb and Wine, driven by keys as a
# person would, through the system's own dialog manager:
#   - the form opens with its caption;
#   - Tab walks to the output edit, a path is typed, Shift+Tab returns to
#     (1) and Enter presses it; the box captioned "vestro" appears, and the
#     file equals what LINUX_CLI (vestro-cli of the Linux build) writes with
#     the form's defaults;
#   - Alt+Space, then A, opens the About box;
#   - (4) opens the worksheet window, and Escape closes it;
#   - Escape closes the form and ends the program.
# Each step photographs the screen into $VESTRO_SHOTS when that is set.
# The display is :57 unless VESTRO_TEST_DISPLAY names another; the Wine
# prefix is made in a temporary folder and removed afterwards. Exits 77
# (skipped) without Wine, Xvfb or xdotool.
set -uo pipefail

zip="$1"
linux_cli="$2"
skip() { echo "vestro-keys: skipped: $*"; exit 77; }
for tool in wine wineserver Xvfb xdotool unzip; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work="$(mktemp -d /tmp/vestro-keys-XXXXXX)"
export DISPLAY="${VESTRO_TEST_DISPLAY:-:57}"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all LANG=ja_JP.UTF-8 WINEDLLOVERRIDES='mscoree,mshtml='
unset LC_ALL LC_CTYPE LC_MESSAGES LANGUAGE
xvfb_pid="" program_pid=""
finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}
shot() {
  [ -n "${VESTRO_SHOTS:-}" ] && xwd -root -silent > "$VESTRO_SHOTS/$1.xwd" 2>/dev/null
  return 0
}
# The window with exactly this name, waited for up to SECONDS (30).
window() {
  local id
  for _ in $(seq $((${2:-30} * 5))); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}
gone() {
  for _ in $(seq 150); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  return 1
}
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }

unzip -q "$zip" -d "$work/zip"
exe="$(find "$work/zip" -name vestro.exe | head -1)"
[ -n "$exe" ] || skip "the zip holds no vestro.exe (built with VESTRO_BUILD_WIN32_DIALOG)"

if ! xdpyinfo >/dev/null 2>&1; then
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
wine wineboot --init >"$work/wineboot.log" 2>&1 && wineserver -w

out_linux="$work/linux.txt"
"$linux_cli" generate -o "$out_linux" >/dev/null
out="$work/out.txt"
out_windows="Z:${out//\//\\}"

(cd "$(dirname "$exe")" && exec wine vestro.exe) >"$work/vestro.log" 2>&1 &
program_pid=$!
form_caption="分数のたし算・ひき算問題作成プログラム"
form="$(window "$form_caption" 120)"
check "the form opens with its caption" test -n "$form"
[ -n "$form" ] || exit 1
xdotool windowfocus --sync "$form" 2>/dev/null
shot form

# (1) has the focus; the output edit is the 19th tab stop.
for _ in $(seq 18); do keys Tab; done
xdotool type --delay 40 "$out_windows"
sleep 0.3
for _ in $(seq 18); do keys shift+Tab; done
keys Return
box="$(window vestro)"
check "Enter on (1) shows the box captioned vestro" test -n "$box"
shot message
keys Return
check "the box closes" gone vestro
check "the file equals what the Linux build writes" cmp -s "$out_linux" "$out"

keys alt+space
sleep 0.5
shot window-menu
keys a
about="$(window "バージョン情報 Quendrix")"
check "Alt+Space, then A, opens the About box" test -n "$about"
shot about
keys Return
check "the About box closes" gone "バージョン情報 Quendrix"

# From (1), Shift+Tab wraps round to (4), the last tab stop.
keys shift+Tab
keys Return
sheet="$(window "印刷・PDF")"
check "(4) opens the worksheet window" test -n "$sheet"
sleep 1
shot worksheet
keys Escape
check "Escape closes the worksheet window" gone "印刷・PDF"

keys Escape
ended=1
for _ in $(seq 100); do
  kill -0 "$program_pid" 2>/dev/null || { ended=0; break; }
  sleep 0.2
done
check "Escape closes the form and ends the program" test "$ended" -eq 0
[ "$ended" -eq 0 ] && program_pid=""

[ "$failures" -eq 0 ]
