#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then
# configures and builds into build/. Sourced by ./run and ./run-tests.
set -euo pipefail

VESTRO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VESTRO_BUILD="${VESTRO_BUILD:-$VESTRO_ROOT/build}"

vestro_packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
                 qt6-base-dev qt6-wayland qt6-translations-l10n libcups2-dev fonts-ipafont-gothic fonts-ipaexfont-gothic
                 fonts-ipaexfont-mincho poppler-utils xvfb xauth time
                 cups cups-client printer-driver-cups-pdf
                 emscripten chromium fonts-noto-cjk)
# CI's sanitizer stage also builds the fuzz targets, which need clang and libFuzzer.
vestro_ci_packages=(clang libclang-rt-14-dev)
# ./package: CPack's DEB generator works out the dependencies with dpkg-shlibdeps
# and finds the binaries with file; dpkg-buildflags gives Debian's build flags.
vestro_package_packages=(dpkg-dev file gzip)
# The package's checks in CI: lintian, the menu and software-centre entries,
# the manual pages, and the form under Xvfb.
vestro_package_check_packages=(lintian desktop-file-utils appstream man-db x11-utils)
# ./package windows: the MinGW-w64 cross compiler (POSIX threads) and its
# binutils, GoogleTest's sources for the cross-built suites, Wine to run
# them, zip for the portable archive, and the locales to give Wine the
# Japanese code page.
vestro_windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                         libgtest-dev wine wine64 zip locales)
# The Windows installer is built with NSIS.
vestro_installer_packages=(nsis)

vestro_install_missing() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get -o DPkg::Lock::Timeout=300 update -qq
  # Another apt-get (a second build on the machine) may hold the lock for a while.
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=300 install -y -qq \
    --no-install-recommends "${missing[@]}"
}

# Makes the locale $1 (for example ja_JP.UTF-8) available when it is not,
# by enabling it in /etc/locale.gen and generating it.
vestro_ensure_locale() {
  local name="$1"
  local short="${name%%.*}.$(echo "${name#*.}" | tr -d - | tr '[:upper:]' '[:lower:]')"
  locale -a 2>/dev/null | grep -qx "$short" && return 0
  echo "Generating the locale $name"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo sed -i "s/^# *\($name .*\)/\1/" /etc/locale.gen
  grep -q "^$name " /etc/locale.gen || echo "$name ${name#*.}" | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
}

# The practice page's browser tests drive chromium with npm's puppeteer-core,
# installed from tests/web's lock file, without a browser of its own, into
# tests/web/node_modules; nothing is done when that install is newer than
# the lock file.
vestro_install_web_test_modules() {
  local web="$VESTRO_ROOT/tests/web"
  [ "$web/node_modules/.package-lock.json" -nt "$web/package-lock.json" ] && return 0
  command -v npm >/dev/null || vestro_install_missing npm
  echo "Installing puppeteer-core for the practice page's tests"
  (cd "$web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
}

vestro_build() {
  case " $* " in
    *" -DVESTRO_BUILD_TESTS=ON "*) vestro_install_web_test_modules ;;
  esac
  cmake -S "$VESTRO_ROOT" -B "$VESTRO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$VESTRO_BUILD" -j"$(nproc)"
}

# The Windows build: configures and builds build-windows/ (or
# $VESTRO_WINDOWS_BUILD) in Release with the MinGW-w64 toolchain file, and
# leaves VESTRO_BUILD naming it. Further arguments go to cmake.
vestro_build_windows() {
  VESTRO_BUILD="${VESTRO_WINDOWS_BUILD:-$VESTRO_ROOT/build-windows}"
  vestro_build -DCMAKE_TOOLCHAIN_FILE="$VESTRO_ROOT/cmake/toolchain-mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release "$@"
}
