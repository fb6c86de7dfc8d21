#!/usr/bin/env bash
# Builds the Debian package with ./package and checks it as a distribution
# would: lintian, the files it holds, its manual pages, menu and
# software-centre entries, and its programs run from a scratch root that
# dpkg -x unpacked (vestro-cli's help, a generated file and its typeset sheet,
# vestro's form on the offscreen platform and under Xvfb). Any failed check
# ends the script with a line that says which.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
vestro_install_missing "${vestro_packages[@]}" "${vestro_package_packages[@]}" \
  "${vestro_package_check_packages[@]}"
"$VESTRO_ROOT/package"

fail() {
  echo "check-package: $*" >&2
  exit 1
}

version="$(sed -n 's/^project(Vestro VERSION \([0-9.]*\).*/\1/p' "$VESTRO_ROOT/CMakeLists.txt")"
deb="$VESTRO_ROOT/dist/vestro_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "$deb was not written"

echo "== lintian"
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"
echo "lintian: no errors"

echo "== the package's files (dpkg-deb -c)"
listing="$(dpkg-deb -c "$deb")"
echo "$listing"
metainfo=usr/share/metainfo/org.example.vestro.metainfo.xml
expected=(
  "-rwxr-xr-x root/root ./usr/bin/vestro"
  "-rwxr-xr-x root/root ./usr/bin/vestro-cli"
  "-rwxr-xr-x root/root ./usr/libexec/vestro/vestro-sheet"
  "-rw-r--r-- root/root ./usr/share/applications/vestro.desktop"
  "-rw-r--r-- root/root ./$metainfo"
  "-rw-r--r-- root/root ./usr/share/man/man1/vestro.1.gz"
  "-rw-r--r-- root/root ./usr/share/man/man1/vestro-cli.1.gz"
  "-rw-r--r-- root/root ./usr/share/man/ja/man1/vestro.1.gz"
  "-rw-r--r-- root/root ./usr/share/man/ja/man1/vestro-cli.1.gz"
  "-rw-r--r-- root/root ./usr/share/doc/vestro/README.md"
  "-rw-r--r-- root/root ./usr/share/doc/vestro/copyright"
  "-rw-r--r-- root/root ./usr/share/doc/vestro/changelog.gz"
)
# The documents the README links to, and the link through which they reach
# the guide.
for document in "$VESTRO_ROOT"/docs/*.md; do
  expected+=("-rw-r--r-- root/root ./usr/share/doc/vestro/docs/${document##*/}")
done
expected+=("lrwxrwxrwx root/root ./usr/share/doc/vestro/docs/guide")
# The guide, its pages for the windows' F1, every picture it shows and its
# doc-base entry.
expected+=("-rw-r--r-- root/root ./usr/share/doc-base/vestro-guide")
for page in index form worksheet; do
  expected+=("-rw-r--r-- root/root ./usr/share/doc/vestro/guide/$page.html")
done
for picture in $(grep -o 'src="[^"]*"' "$VESTRO_ROOT/docs/guide/index.html" | sed 's/^src="//; s/"$//'); do
  expected+=("-rw-r--r-- root/root ./usr/share/doc/vestro/guide/$picture")
done
for size in 16 24 32 48 64 128 256; do
  expected+=("-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/vestro.png")
done
# Mode, owner and path of each entry (dpkg-deb -c: mode owner size date time path).
entries="$(awk '{ print $1, $2, $6 }' <<<"$listing")"
for entry in "${expected[@]}"; do
  grep -qxF -- "$entry" <<<"$entries" || fail "the package lacks '$entry'"
done

echo "== dependencies"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "$depends"
for dep in libqt6widgets6 libstdc++6 fonts-ipafont-gothic fonts-ipaexfont-gothic fonts-ipaexfont-mincho qt6-translations-l10n; do
  grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep"
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
dpkg -x "$deb" "$root"

echo "== cmake --install"
# The package is made from the install rules; installing the same build by
# hand gives both programs too.
cmake --install "${VESTRO_PACKAGE_BUILD:-$VESTRO_ROOT/build-package}" --prefix "$scratch/prefix" >/dev/null
for program in vestro vestro-cli; do
  [ -x "$scratch/prefix/bin/$program" ] || fail "cmake --install does not install $program"
done
echo "cmake --install: bin/vestro and bin/vestro-cli"

echo "== changelog, menu and software-centre entries"
changelog_version="$(zcat "$root/usr/share/doc/vestro/changelog.gz" | dpkg-parsechangelog -l- -SVersion)"
[ "$changelog_version" = "$version" ] ||
  fail "the changelog's latest entry is $changelog_version, the package is $version"
desktop-file-validate "$root/usr/share/applications/vestro.desktop" ||
  fail "desktop-file-validate rejects the desktop entry"
# The pictures' web addresses cannot be fetched from here: only what the file says is checked.
appstreamcli validate --no-net "$root/$metainfo" || fail "appstreamcli rejects the metainfo"

echo "== manual pages"
for page in "$root"/usr/share/man/man1/*.1.gz "$root"/usr/share/man/ja/man1/*.1.gz; do
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>&1 >/dev/null |
    grep -v -e "cannot adjust line" -e "can't break line" || true)"
  [ -z "$warnings" ] || fail "man reports for ${page#"$root"}: $warnings"
done

echo "== vestro-cli from the scratch root"
cli="$root/usr/bin/vestro-cli"
"$cli" --help >"$scratch/help.txt" || fail "vestro-cli --help exits $?"
head -1 "$scratch/help.txt" | grep -qx "Usage:" || fail "vestro-cli --help does not start with its usage"
message="$("$cli" generate --compact -o "$scratch/p.csv")" || fail "vestro-cli generate exits $?"
[ "$message" = "問題を作成しました。" ] || fail "vestro-cli generate says '$message'"
[ "$(head -c 15 "$scratch/p.csv")" = $'a,C,1,2,+,1,2\r' ] ||
  fail "the generated file does not start with the first problem"
echo "vestro-cli --help: $(wc -l <"$scratch/help.txt") lines; generate: $message, $(wc -l <"$scratch/p.csv") problems"
# The typeset sheet runs the companion program from the package's libexec folder.
message="$("$cli" sheet -i "$scratch/p.csv" -o "$scratch/p.pdf")" || fail "vestro-cli sheet exits $?"
[ "$(head -c 5 "$scratch/p.pdf")" = "%PDF-" ] || fail "vestro-cli sheet wrote no PDF ($message)"
echo "sheet: $message, $(wc -c <"$scratch/p.pdf") bytes of PDF"

echo "== vestro's form from the scratch root"
# Offscreen: the program must still be running, showing its modal form.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" "$root/usr/bin/vestro" \
  >"$scratch/offscreen.log" 2>&1 &
form=$!
sleep 3
kill -0 "$form" 2>/dev/null || fail "vestro ended on the offscreen platform: $(cat "$scratch/offscreen.log")"
kill "$form"
wait "$form" 2>/dev/null || true
echo "offscreen: the form was up for 3 s"
# Under Xvfb: a window with the form's title comes up.
cat >"$scratch/form-window.sh" <<'SCRIPT'
"$1" & form=$!
for _ in $(seq 50); do
  window="$(xwininfo -root -tree | grep -F '"分数のたし算・ひき算問題作成プログラム"' || true)"
  [ -n "$window" ] && break
  sleep 0.2
done
kill "$form"
wait "$form" 2>/dev/null
[ -n "$window" ] && echo "Xvfb: $window"
SCRIPT
XDG_RUNTIME_DIR="$scratch" xvfb-run -a bash "$scratch/form-window.sh" "$root/usr/bin/vestro" ||
  fail "no window of vestro's form came up under Xvfb"
echo "check-package: every check passed"
