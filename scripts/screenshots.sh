#!/usr/bin/env bash
# Renders docs/form.png, about.png, worksheet.png, worksheet-step.png and
# progress.png with the program itself on the offscreen window system (no
# display needed).
set -euo pipefail
source "$(dirname "$0")/setup.sh"
vestro_build
QT_QPA_PLATFORM=offscreen "$VESTRO_BUILD/tests/app/vestro_screenshots" "$VESTRO_ROOT/docs"
echo "Wrote $VESTRO_ROOT/docs/form.png, about.png, worksheet.png, worksheet-step.png and progress.png"

# The typeset sheet: its first page and its key on the form's defaults (a
# fixed choice of 20 problems), and a B5 landscape sheet in three columns
# with mixed numbers and the working, rendered with pdftoppm.
sheets="$(mktemp -d)"
trap 'rm -rf "$sheets"' EXIT
cli="$VESTRO_BUILD/cli/vestro-cli"
"$cli" generate --compact -o "$sheets/all.csv" >/dev/null
awk '(NR - 1) % 331 == 17' "$sheets/all.csv" | head -n 20 >"$sheets/problems.csv"
"$cli" sheet -i "$sheets/problems.csv" -o "$sheets/sheet.pdf" >/dev/null
pdftoppm -r 80 -png -f 1 -l 1 -singlefile "$sheets/sheet.pdf" "$VESTRO_ROOT/docs/sheet"
pdftoppm -r 80 -png -f 2 -l 2 -singlefile "$sheets/sheet.pdf" "$VESTRO_ROOT/docs/sheet-key"
"$cli" sheet -i "$sheets/problems.csv" -o "$sheets/b5.pdf" --paper b5 --landscape --columns 3 \
  --per-page 12 --mixed-numbers --steps >/dev/null
pdftoppm -r 100 -png -f 3 -l 3 -singlefile "$sheets/b5.pdf" "$VESTRO_ROOT/docs/sheet-b5-key"
echo "Wrote $VESTRO_ROOT/docs/sheet.png, sheet-key.png and sheet-b5-key.png"
