#!/usr/bin/env bash
# Renders docs/form.png and docs/about.png with the program itself on the
# offscreen window system (no display needed).
set -euo pipefail
source "$(dirname "$0")/setup.sh"
vestro_build
QT_QPA_PLATFORM=offscreen "$VESTRO_BUILD/tests/gui/vestro_screenshots" "$VESTRO_ROOT/docs"
echo "Wrote $VESTRO_ROOT/docs/form.png and $VESTRO_ROOT/docs/about.png"
