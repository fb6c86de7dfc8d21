#!/usr/bin/env bash
# ./package windows: installs what is missing, cross-builds the Windows
# programs in Release with MinGW-w64 in build-windows/, and writes the
# portable zip dist/vestro-<version>-win64.zip.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
vestro_install_missing "${vestro_windows_packages[@]}"

vestro_build_windows -DVESTRO_BUILD_TESTS=OFF "$@"
rm -f "$VESTRO_BUILD"/vestro-*-win64.zip
(cd "$VESTRO_BUILD" && cpack -G ZIP >/dev/null)

mkdir -p "$VESTRO_ROOT/dist"
rm -f "$VESTRO_ROOT"/dist/vestro-*-win64.zip
cp "$VESTRO_BUILD"/vestro-*-win64.zip "$VESTRO_ROOT/dist/"
ls "$VESTRO_ROOT"/dist/vestro-*-win64.zip
