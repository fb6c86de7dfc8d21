#!/usr/bin/env bash
# ./package windows: installs what is missing, cross-builds the Windows
# programs in Release with MinGW-w64 in build-windows/, and writes the
# portable zip dist/vestro-<version>-win64.zip and the installer
# dist/vestro-<version>-win64-setup.exe made of the same files.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
vestro_install_missing "${vestro_windows_packages[@]}" "${vestro_installer_packages[@]}"

vestro_build_windows -DVESTRO_BUILD_TESTS=OFF "$@"
rm -f "$VESTRO_BUILD"/vestro-*-win64.zip
(cd "$VESTRO_BUILD" && cpack -G ZIP >/dev/null)

mkdir -p "$VESTRO_ROOT/dist"
rm -f "$VESTRO_ROOT"/dist/vestro-*-win64.zip
cp "$VESTRO_BUILD"/vestro-*-win64.zip "$VESTRO_ROOT/dist/"
ls "$VESTRO_ROOT"/dist/vestro-*-win64.zip

# The installer holds what the zip holds: the same install rules, staged in
# build-windows/stage (stripped, as CPack strips the zip's programs). A stage
# with no program yet gets no installer.
stage="$VESTRO_BUILD/stage"
rm -rf "$stage"
cmake --install "$VESTRO_BUILD" --strip --prefix "$stage" >/dev/null
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$VESTRO_BUILD/CMakeCache.txt")"
setup="$VESTRO_ROOT/dist/vestro-$version-win64-setup.exe"
rm -f "$VESTRO_ROOT"/dist/vestro-*-win64-setup.exe
if [ -f "$stage/vestro-cli.exe" ]; then
  "$VESTRO_ROOT/packaging/windows/make-installer.sh" "$stage" "$version" "$setup" >/dev/null
  ls "$setup"
else
  echo "No installer: the stage holds no program yet ($stage)"
fi
