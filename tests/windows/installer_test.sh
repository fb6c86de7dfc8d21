#!/usr/bin/env bash
# installer_test.sh [SETUP STAGE VERSION WORK]
#
# Installs Vestro with the installer SETUP under Wine, silently, per user and
# for every user (/ALLUSERS), each in a fresh Wine prefix under WORK, and
# checks what a school's IT would: the files are the staged folder STAGE's
# (plus the uninstaller), the Start menu shortcut starts the program, the
# entry in Settings → Apps carries its values, the installed vestro-cli.exe
# runs, and the silent uninstaller leaves no file, shortcut or key behind.
# Per user also: installing over an installation, and a file the user left in
# the folder, which the uninstaller keeps. Ends with "N passed, N failed".
#
# Without arguments it tests what `./package windows` wrote: the installer in
# dist/, made from build-windows/stage (or $VESTRO_WINDOWS_BUILD/stage), with
# its prefixes in build-windows/installer-test. While that stage holds no
# program yet, there is no installer and it says so.
set -euo pipefail
source "$(dirname "$0")/../../scripts/setup.sh"
vestro_install_missing wine wine64 locales
vestro_ensure_locale ja_JP.UTF-8
if [ $# -eq 0 ]; then
  build="${VESTRO_WINDOWS_BUILD:-$VESTRO_ROOT/build-windows}"
  version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
  set -- "$VESTRO_ROOT/dist/vestro-$version-win64-setup.exe" "$build/stage" "$version" "$build/installer-test"
  if [ ! -f "$1" ]; then
    [ ! -f "$2/vestro-cli.exe" ] || { echo "$0: $2 holds vestro-cli.exe but $1 is missing" >&2; exit 1; }
    echo "installer: not tested, ./package windows staged no program yet"
    exit 0
  fi
fi
[ $# -eq 4 ] || { echo "usage: $0 [SETUP STAGE VERSION WORK]" >&2; exit 2; }
setup="$(realpath "$1")"
stage="$(realpath "$2")"
version="$3"
mkdir -p "$4"
work="$(realpath "$4")"

# No Mono or Gecko installer prompts, no Linux menu entries for the shortcuts;
# the Japanese code page, as on a Japanese Windows.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d" LANG=ja_JP.UTF-8
unset DISPLAY

readonly name="分数のたし算・ひき算問題作成"
readonly key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Vestro'
program=vestro-cli.exe
[ -f "$stage/vestro.exe" ] && program=vestro.exe

passed=0
failed=0
# check WHAT COMMAND...: runs COMMAND and counts it, naming WHAT when it fails.
check() {
  local what="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL [$mode] $what" >&2
  fi
}

# The prefix's files, except Wine's own and the temporary folders (the
# uninstaller runs from a copy there that Windows removes at the next start).
snapshot() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o -print) |
    LC_ALL=C sort
}

# reg_value ROOT NAME: the value NAME of the entry, in UTF-8 (reg writes the
# ANSI code page to a pipe); fails when there is none.
reg_value() {
  wine reg query "$1\\$key" /v "$2" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8 |
    sed -n "s/^    $2    REG_[A-Z_]*    //p" | grep .
}

has_key() { wine reg query "$1\\$key" >/dev/null 2>&1; }
# Whether the prefix's registry files (written when wineserver ends) name
# Vestro anywhere: a key, a value or its data.
registry_names_vestro() { grep -qi vestro "$WINEPREFIX"/*.reg; }
registry_clean() { ! registry_names_vestro; }
no_key() { ! has_key "$1"; }
same_text() { [ "$1" = "$2" ]; }
contains() { grep -qaF -- "$2" "$1"; }

# The installed folder holds the staged files, byte for byte, and the uninstaller.
same_files() {
  local expected actual
  local expected actual file
  expected="$( (cd "$stage" && find . -type f && echo ./uninstall.exe) | LC_ALL=C sort)"
  actual="$(cd "$instdir" && find . -type f | LC_ALL=C sort)"
  [ "$expected" = "$actual" ] || { diff <(echo "$expected") <(echo "$actual") >&2; return 1; }
  while IFS= read -r -d '' file; do
    cmp "$stage/$file" "$instdir/$file" >&2 || return 1
  done < <(cd "$stage" && find . -type f -print0)
}

install() { wine "$setup" /S "$@" && wineserver -w; }
# The uninstaller copies itself to the temporary folder and returns at once;
# wineserver -w waits for the copy to end.
uninstall() { wine "$instdir/uninstall.exe" /S && wineserver -w; }

# The installed vestro-cli.exe: its help, and a compact problem file.
cli_runs() {
  local help out
  help="$(wine "$instdir/vestro-cli.exe" --help | tr -d '\r')" || return 1
  [ "$(head -1 <<<"$help")" = "Usage:" ] || return 1
  out="$work/problems-$mode.csv"
  rm -f "$out"
  wine "$instdir/vestro-cli.exe" generate --compact -o "$(winepath -w "$out")" >/dev/null || return 1
  [ "$(head -c 15 "$out")" = $'a,C,1,2,+,1,2\r' ]
}

# test_mode MODE: a silent installation in MODE (user or allusers) in a new
# prefix, its checks, and its removal.
test_mode() {
  mode="$1"
  export WINEPREFIX="$work/wine-$mode"
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
  local c="$WINEPREFIX/drive_c" user args root other menu desktop
  user="$(id -un)"
  if [ "$mode" = allusers ]; then
    instdir="$c/Program Files/Vestro" menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    desktop="$c/users/Public/Desktop" root=HKLM other=HKCU args=(/ALLUSERS)
  else
    instdir="$c/users/$user/AppData/Local/Programs/Vestro"
    menu="$c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    desktop="$c/users/$user/Desktop" root=HKCU other=HKLM args=()
  fi
  local shortcut="$menu/$name.lnk" win
  win="$(winepath -w "$instdir")"

  local before
  before="$(snapshot)"
  check "the silent installation exits 0" install "${args[@]}"
  check "the installed files are the staged ones" same_files
  check "the Start menu shortcut exists" test -f "$shortcut"
  check "the shortcut starts $program" contains "$shortcut" "$win\\$program"
  check "no desktop shortcut without /DESKTOP" test ! -e "$desktop/$name.lnk"
  local expected_icon="$win\\uninstall.exe,0"
  [ "$program" = vestro.exe ] && expected_icon="$win\\vestro.exe,0"
  local value expected
  while IFS='=' read -r value expected; do
    check "$root's entry: $value is '$expected'" same_text "$(reg_value "$root" "$value")" "$expected"
  done <<EOF
DisplayName=$name
DisplayVersion=$version
Publisher=The Vestro developers
DisplayIcon=$expected_icon
InstallLocation=$win
UninstallString="$win\\uninstall.exe"
QuietUninstallString="$win\\uninstall.exe" /S
EOF
  check "no entry under $other" no_key "$other"
  check "the registry names Vestro once installed" registry_names_vestro
  check "the installed vestro-cli.exe runs" cli_runs

  check "the silent uninstallation exits 0" uninstall
  # Installing per user makes the known folder %LOCALAPPDATA%\Programs
  # when it is not there yet; it is the system's and stays.
  local after
  after="$(snapshot | grep -vxF "./users/$user/AppData/Local/Programs" || true)"
  check "the uninstallation leaves no file or folder" \
    diff <(grep -vxF "./users/$user/AppData/Local/Programs" <<<"$before" || true) <(echo "$after")
  check "the uninstallation leaves nothing in the registry that names Vestro" registry_clean
  check "the uninstallation removes the entry" no_key "$root"

  [ "$mode" = user ] || return 0
  # Over an earlier installation, with the desktop shortcut; then the user's
  # own file in the folder, which stays, with the folder.
  check "the first of two installations exits 0" install
  check "an installation over it exits 0" install /DESKTOP
  check "the files are the staged ones after installing twice" same_files
  check "/DESKTOP makes the desktop shortcut" test -f "$desktop/$name.lnk"
  check "the entry is there after installing twice" same_text "$(reg_value "$root" InstallLocation)" "$win"
  echo "a,C,1,2,+,1,2" >"$instdir/my-problems.csv"
  check "the uninstallation exits 0" uninstall
  check "the user's file stays, alone in its folder" \
    same_text "$(cd "$instdir" && find . | LC_ALL=C sort | tr '\n' ' ')" ". ./my-problems.csv "
  check "the shortcuts go" test ! -e "$shortcut" -a ! -e "$desktop/$name.lnk"
  check "the entry goes" no_key "$root"
}

for m in user allusers; do
  test_mode "$m"
  echo "installer, $m: done"
done
# The guide and the first note are installed beside the program, in place
# of the README: the guide's pages that F1 opens and every picture it shows,
# and the note in code page 932 with CR LF line ends, as Notepad reads it,
# naming the guide.
guide_pictures_installed() {
  local picture
  for picture in $(grep -o 'src="[^"]*"' "$stage/guide/index.html" | sed 's/^src="//; s/"$//'); do
    cmp -s "$stage/guide/$picture" "$instdir/guide/$picture" || { echo "no guide\\$picture" >&2; return 1; }
  done
}
note_in_code_page_932() { iconv -f CP932 -t UTF-8 "$1" | grep -qF 'guide フォルダにある index.html'; }
crlf_lines() { [ "$(grep -c $'\r$' "$1")" = "$(wc -l <"$1")" ] && [ -z "$(tail -c 1 "$1" | tr -d '\n')" ]; }
test_guide() {
  mode=guide
  new_prefix guide
  instdir="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Vestro"
  check "the silent installation exits 0" install
  local page note="$instdir/はじめにお読みください.txt"
  for page in index form worksheet; do
    check "guide\\$page.html is beside $program" cmp -s "$stage/guide/$page.html" "$instdir/guide/$page.html"
  done
  check "every picture of the guide is beside it" guide_pictures_installed
  check "the first note is beside $program" test -f "$note"
  check "the first note is in code page 932 and names the guide" note_in_code_page_932 "$note"
  check "the first note's lines end in CR LF" crlf_lines "$note"
  check "no README.md" test ! -e "$instdir/README.md"
  check "the uninstallation exits 0" uninstall
}
test_guide
echo "installer, $mode: done"
echo "installer: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
