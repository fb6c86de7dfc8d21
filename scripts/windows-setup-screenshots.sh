#!/usr/bin/env bash
# windows-setup-screenshots.sh SETUP [OUTDIR]
#
# Walks through the Windows installer SETUP under Wine on a private Xvfb
# display, as a person would with the Enter key, in a fresh Wine prefix with
# the Japanese code page: each page of the installer, the program started
# from its Start menu shortcut, and each page of the uninstaller, photographed
# into OUTDIR (docs/ by default) as windows-setup-N.png and
# windows-uninstall-N.png; then the refusals: a folder that cannot be
# written, and the program running while the installer or the uninstaller
# would replace or remove it (windows-setup-refused-folder.png and
# windows-uninstall-refused-running.png; the installer's box is the same).
# Prints what it saw at each step.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
vestro_install_missing wine wine64 fonts-wine fonts-ipafont-gothic xvfb xauth xdotool x11-apps \
  x11-utils netpbm
[ $# -ge 1 ] || { echo "usage: $0 SETUP [OUTDIR]" >&2; exit 2; }
setup="$(realpath "$1")"
out="$(realpath "${2:-$VESTRO_ROOT/docs}")"

if [ -z "${VESTRO_SCREENSHOT_DISPLAY:-}" ]; then
  VESTRO_SCREENSHOT_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
    bash "$0" "$setup" "$out"
fi

prefix="$(mktemp -d)"
trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; rm -rf "$prefix"' EXIT
export WINEPREFIX="$prefix" WINEDEBUG=-all LANG=ja_JP.UTF-8
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
wineboot -i >/dev/null 2>&1
wineserver -w
# NSIS's Japanese pages ask for MS PGothic, a font of Japanese Windows; IPA
# P Gothic has its metrics, so the pages are laid out as they are there.
substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
for font in "ＭＳ Ｐゴシック" "MS UI Gothic"; do
  wine reg add "$substitutes" /v "$font" /t REG_SZ /d IPAPGothic /f >/dev/null 2>&1
done

# window TITLE: the id of the window whose title starts with TITLE, waiting
# up to ten seconds for it.
window() {
  local id
  for _ in $(seq 50); do
    id="$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  echo "$0: no window '$1' came up" >&2
  return 1
}

# shot ID FILE: photographs the window ID into OUTDIR/FILE.
shot() {
  sleep 1
  xwd -silent -id "$1" | xwdtopnm 2>/dev/null | pnmtopng >"$out/$2"
  echo "$2: $(xwininfo -id "$1" | sed -n 's/^xwininfo: Window id: [^ ]* //p')"
}

# next ID: Enter on the window ID, which presses the page's default button.
next() {
  xdotool windowfocus --sync "$1" key Return
}

# until COMMAND...: waits up to twenty seconds for COMMAND to succeed.
until_true() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.2
  done
  echo "$0: timed out waiting for $*" >&2
  return 1
}

# close ID: Enter on the last page until its window is gone.
close() {
  for _ in $(seq 10); do
    xwininfo -id "$1" >/dev/null 2>&1 || return 0
    xdotool windowfocus --sync "$1" key Return 2>/dev/null || true
    sleep 1
  done
  echo "$0: the window $1 stays" >&2
  return 1
}

name="分数のたし算・ひき算問題作成"
user="$(id -un)"
instdir="$prefix/drive_c/users/$user/AppData/Local/Programs/Vestro"
menu="$prefix/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"

wine "$setup" &
installer=$!
id="$(window "$name セットアップ")"
for page in 1-welcome 2-licence 3-components 4-folder; do
  shot "$id" "windows-setup-$page.png"
  next "$id"
done
# The shortcut is the installation's last step; then the page shows its list.
until_true test -f "$menu/$name.lnk"
shot "$id" windows-setup-5-installed.png
next "$id"
shot "$id" windows-setup-6-finished.png
close "$id"
wait "$installer"
echo "installer: exit status 0"

# form_gone: no window of the form is on screen.
form="分数のたし算・ひき算問題作成プログラム"
form_gone() { ! xdotool search --onlyvisible --name "^$form" >/dev/null 2>&1; }
# The finish page's ticked box starts the program: it is closed first.
if id="$(window "$form" 2>/dev/null)"; then
  echo "the finish page started the program: $(xwininfo -id "$id" | sed -n 's/^xwininfo: Window id: [^ ]* //p')"
  xdotool windowfocus --sync "$id" key Escape
  until_true form_gone
fi

lnk="$(winepath -w "$menu/$name.lnk")"
echo "installed: $(cd "$instdir" && find . -type f | LC_ALL=C sort | tr '\n' ' ')"
if [ -f "$instdir/vestro.exe" ]; then
  wine start "$lnk"
  id="$(window "$form")"
  sleep 2
  shot "$id" windows-start-menu.png
  xdotool windowfocus --sync "$id" key Escape
  until_true form_gone && echo "the program from the shortcut ended with Escape"
else
  WINEDEBUG=+process wine start /wait "$lnk" 2>&1 | grep -o 'NtCreateUserProcess [^ ]*vestro[^ ]*' | head -1 |
    sed 's/^/the shortcut: /'
fi
wineserver -w

wine "$instdir/uninstall.exe" &
id="$(window "$name アンインストール")"
shot "$id" windows-uninstall-1-confirm.png
next "$id"
# The shortcut goes last.
until_true test ! -e "$menu/$name.lnk"
shot "$id" windows-uninstall-2-removed.png
close "$id"
wineserver -w
if [ -e "$instdir" ]; then
  echo "after the uninstaller, left in the folder: $(cd "$instdir" && find . -mindepth 1 | tr '\n' ' ')"
else
  echo "after the uninstaller: the folder is gone"
fi

# box_over ID TITLE: the id of the message box titled TITLE over the window
# ID (the installer's boxes take its caption), waiting up to ten seconds.
box_over() {
  local w
  for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --name "^$2" 2>/dev/null); do
      [ "$w" != "$1" ] && { echo "$w"; return 0; }
    done
    sleep 0.2
  done
  echo "$0: no message box '$2' came up" >&2
  return 1
}

# A folder that cannot be written, one that has room (the page itself
# refuses a drive without room, as /proc is): an immutable one, which not
# even root may write in. Next on the folder page shows why, and the page
# stays.
locked="$prefix/drive_c/locked"
mkdir "$locked"
chattr +i "$locked"
trap 'chattr -i "$locked" 2>/dev/null || true; WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; rm -rf "$prefix"' EXIT
wine "$setup" '/D=C:\locked\Vestro' &
installer=$!
id="$(window "$name セットアップ")"
for _ in 1 2 3 4; do sleep 1; next "$id"; done
box="$(box_over "$id" "$name セットアップ")"
shot "$box" windows-setup-refused-folder.png
wineserver -k || true
wait "$installer" || true
wineserver -w
chattr -i "$locked"
rmdir "$locked"

# The program running: the installer over it and the uninstaller ask for it
# to be closed, with Retry and Cancel.
wine "$setup" /S
wineserver -w
wine "$instdir/vestro.exe" &
window "$form" >/dev/null
wine "$setup" &
installer=$!
id="$(window "$name セットアップ")"
for _ in 1 2 3 4; do sleep 1; next "$id"; done
box="$(box_over "$id" "$name セットアップ")"
echo "installer, the program running: $(xwininfo -id "$box" | sed -n 's/^xwininfo: Window id: [^ ]* //p')"
xdotool windowfocus --sync "$box" key Escape
status=0
wait "$installer" || status=$?
echo "installer, Cancel while the program runs: exit status $status"
wine "$instdir/uninstall.exe" &
id="$(window "$name アンインストール")"
sleep 1
next "$id"
box="$(box_over "$id" "$name アンインストール")"
shot "$box" windows-uninstall-refused-running.png
# Retry once the program is closed (taskkill asks its window to close): the
# removal goes on.
wine taskkill /im vestro.exe >/dev/null
until_true form_gone
next "$box"
until_true test ! -e "$menu/$name.lnk"
close "$id"
wineserver -w
[ -e "$instdir" ] && echo "left in the folder: $(cd "$instdir" && find . -mindepth 1 | tr '\n' ' ')" ||
  echo "after Retry: the folder is gone"
