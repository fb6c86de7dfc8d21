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
# the folder, which the uninstaller keeps. Then the refusals, each in a fresh
# prefix over a working installation, which must stay whole: a folder this
# user cannot write (under Z:\proc, which not even root may write), a /D
# that cannot be a folder, and vestro.exe running (on a private Xvfb) while
# the uninstaller or the installer would remove it; and installing into a
# second folder, which removes the first. Ends with "N passed, N failed".
#
# Without arguments it tests what `./package windows` wrote: the installer in
# dist/, made from build-windows/stage (or $VESTRO_WINDOWS_BUILD/stage), with
# its prefixes in build-windows/installer-test. While that stage holds no
# program yet, there is no installer and it says so.
set -euo pipefail
source "$(dirname "$0")/../../scripts/setup.sh"
vestro_install_missing wine wine64 locales xvfb xdotool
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
# install_status ARGS...: the exit status of a silent installation.
install_status() {
  local status=0
  wine "$setup" /S "$@" || status=$?
  wineserver -w
  echo "$status"
}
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

# new_prefix NAME: a fresh Wine prefix for the case NAME.
new_prefix() {
  export WINEPREFIX="$work/wine-$1"
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
}

# test_mode MODE: a silent installation in MODE (user or allusers) in a new
# prefix, its checks, and its removal.
test_mode() {
  mode="$1"
  new_prefix "$mode"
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
  check "the uninstallation leaves no file or folder" \
    diff <(kept_above "$before") <(kept_above "$(snapshot)")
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

# installed_per_user: a fresh prefix for the case $mode with a silent
# installation per user in it, and what the cases below look at: instdir,
# win (its Windows name), shortcut, and the prefix as it was before.
installed_per_user() {
  new_prefix "$mode"
  local user
  user="$(id -un)"
  instdir="$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Vestro"
  shortcut="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$name.lnk"
  win="$(winepath -w "$instdir")"
  empty="$(snapshot)"
  check "the first installation exits 0" install
}

# The installation of installed_per_user, whole: its files, the shortcut to
# its program (the shortcut holds the path in the ANSI code page) and its
# entry.
installation_whole() {
  same_files && contains "$shortcut" "$(printf '%s' "$win\\$program" | iconv -f UTF-8 -t CP932)" &&
    same_text "$(reg_value HKCU InstallLocation)" "$win"
}

# kept_above SNAPSHOT [FOLDER]: SNAPSHOT without what an installation made
# above its folder and leaves, as any program's does: the known folder
# %LOCALAPPDATA%\Programs, which installing per user makes when it is not
# there yet, and FOLDER (relative to drive_c) when given.
kept_above() {
  local known="./users/$(id -un)/AppData/Local/Programs"
  grep -vxF -e "$known" -e "${2:-$known}" <<<"$1" || true
}

# exit_status CODE: what Linux sees of a Windows program's exit code CODE
# under Wine, its low 8 bits (267 arrives as 11).
exit_status() { echo $(($1 & 255)); }

# refused_install WHAT CODE ARGS...: a silent installation with ARGS ends
# with the exit code CODE and changes no file of the prefix.
refused_install() {
  local what="$1" code="$2" before
  shift 2
  before="$(snapshot)"
  check "$what: exit code $code" same_text "$(install_status "$@")" "$(exit_status "$code")"
  check "$what: no file changed" same_text "$(snapshot)" "$before"
}

test_unwritable_folder() {
  mode=unwritable-folder
  installed_per_user
  # Not even root may make a folder in /proc.
  refused_install "/D in a folder no one may write" 5 '/D=Z:\proc\Vestro'
  check "the installation stays whole" installation_whole
  check "nothing is made in /proc" test ! -e /proc/Vestro
}

test_invalid_folder() {
  mode=invalid-folder
  new_prefix "$mode"
  local before
  before="$(snapshot)"
  refused_install "/D on a drive that is not there, with no installation" 267 '/D=Q:\Vestro'
  installed_per_user
  refused_install "/D on a drive that is not there" 267 '/D=Q:\Vestro'
  refused_install "/D through a file" 267 '/D=C:\windows\win.ini\Vestro'
  refused_install "/D that is a file" 267 '/D=C:\windows\win.ini'
  refused_install "/D that is no full path" 267 '/D=Vestro'
  check "the installation stays whole" installation_whole
}

# One installation per mode: a second folder replaces the first.
test_second_folder() {
  mode=second-folder
  installed_per_user
  local first="$instdir"
  # As a batch file gives it: /D= last, without quotes, spaces and all.
  local folder='C:\Program Files\テスト フォルダ\分数 ツール'
  check "the installation into a second folder exits 0" \
    wine cmd /c "$(winepath -w "$setup") /S /D=$folder"
  wineserver -w
  instdir="$(winepath -u "$folder")" win="$folder"
  check "the first folder is gone" test ! -e "$first"
  check "the second folder is the whole installation" installation_whole
  check "the uninstallation exits 0" uninstall
  # The folder the second installation was put in stays.
  check "the uninstallation leaves the prefix as it was before both" same_text \
    "$(kept_above "$(snapshot)" "./Program Files/テスト フォルダ")" "$(kept_above "$empty")"
}

# window_of TITLE: the id of a window whose title starts with TITLE, waiting
# up to twenty seconds for it.
window_of() {
  local id
  for _ in $(seq 100); do
    id="$(xdotool search --name "^$1" 2>/dev/null | head -1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

# The uninstaller run in place, as the installer runs it, so that its own
# exit status comes back: the usual one copies itself and returns at once.
uninstall_status() {
  local status=0
  wine "$instdir/uninstall.exe" /S "_?=$win" || status=$?
  echo "$status"
}

# vestro.exe running, on a private X server: nothing is removed or replaced
# until it ends.
test_running_program() {
  mode=running-program
  [ "$program" = vestro.exe ] || { echo "installer, $mode: the stage has no vestro.exe"; return 0; }
  installed_per_user
  local status before form_title="$name"プログラム
  # Xvfb writes the number of the display it took.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  local xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.2; done
  export DISPLAY=":$(cat "$work/display")"
  wine "$instdir/vestro.exe" &
  local form=$!
  check "vestro.exe shows its form" eval 'window_of "$form_title" >/dev/null'
  before="$(snapshot)"
  check "the uninstaller exits 32 while the program runs" same_text "$(uninstall_status)" 32
  check "the uninstaller removes nothing while the program runs" same_text "$(snapshot)" "$before"
  check "the entry stays while the program runs" same_text "$(reg_value HKCU InstallLocation)" "$win"
  status=0
  wine "$setup" /S || status=$?
  check "the installer exits 32 while the program runs" same_text "$status" 32
  check "the installer changes nothing while the program runs" same_text "$(snapshot)" "$before"
  xdotool windowfocus --sync "$(window_of "$form_title")" key Escape
  wait "$form" || true
  wineserver -w
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  unset DISPLAY
  check "the installation stays whole" installation_whole
  check "once the program ends, the uninstallation exits 0" uninstall
  check "and leaves the prefix as it was" same_text "$(kept_above "$(snapshot)")" "$(kept_above "$empty")"
}

for m in user allusers; do
  test_mode "$m"
  echo "installer, $m: done"
done
for t in unwritable_folder invalid_folder second_folder running_program; do
  "test_$t"
  echo "installer, $mode: done"
done
# The guide and the first note are installed beside the program, in place
# of the README and docs/, which are for those who build it: the guide's pages that F1 opens and every picture it shows,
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
