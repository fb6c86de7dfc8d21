#!/usr/bin/env bash
# The program's main job without a display: a compact problem file on the
# form's defaults and its worksheet with answers.
set -euo pipefail
build="$1"
cli="$build/cli/vestro-cli"
out="${VESTRO_OUT:-$HOME/vestro-output}"
if [ ! -x "$cli" ]; then
  echo "vestro-cli has not been built yet." >&2
  exit 1
fi
echo "No display here: running the main job through vestro-cli with the form's defaults."
mkdir -p "$out"
"$cli" generate --compact -o "$out/problems.csv"
"$cli" convert --answers -i "$out/problems.csv" -o "$out/worksheet.txt"
echo "Problem file: $out/problems.csv"
echo "Worksheet:    $out/worksheet.txt"
