#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then
# configures and builds into build/. Sourced by ./run and ./run-tests.
set -euo pipefail

VESTRO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VESTRO_BUILD="${VESTRO_BUILD:-$VESTRO_ROOT/build}"

vestro_packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
                 qt6-base-dev qt6-wayland fonts-ipafont-gothic xvfb xauth time)
# CI's sanitizer stage also builds the fuzz targets, which need clang and libFuzzer.
vestro_ci_packages=(clang libclang-rt-14-dev)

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
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

vestro_build() {
  cmake -S "$VESTRO_ROOT" -B "$VESTRO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$VESTRO_BUILD" -j"$(nproc)"
}
