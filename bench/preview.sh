#!/usr/bin/env bash
# Prints how long the worksheet window takes from a change of a choice to the
# preview painted again, for a 20-problem sheet (tests/app/preview_timing.cpp),
# on the offscreen window system. Uses the build of ./run-tests (build/, or
# VESTRO_BUILD). A measurement, not a test: nothing here passes or fails.
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"
cmake --build "$VESTRO_BUILD" -j2 --target vestro_preview_timing >/dev/null
QT_QPA_PLATFORM=offscreen "$VESTRO_BUILD/tests/app/vestro_preview_timing" "${1:-50}"
