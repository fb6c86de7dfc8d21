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

# The guide's own pictures (docs/guide/; its windows come from
# scripts/screenshots-windows.sh): the sheet of step 4-6 that the worksheet
# window's pictures preview (a pick of 20, seed 42) and its key with the
# working, and the practice page of that step at 1024x768, a problem and a
# wrong answer with its working, from the browser tests' driver.
guide="$VESTRO_ROOT/docs/guide"
"$cli" sheet --step 4-6 --seed 42 --steps -o "$sheets/step.pdf" >/dev/null
pdftoppm -r 80 -png -f 1 -l 1 -singlefile "$sheets/step.pdf" "$guide/sheet"
pdftoppm -r 80 -png -f 2 -l 2 -singlefile "$sheets/step.pdf" "$guide/sheet-key"
echo "Wrote $guide/sheet.png and sheet-key.png"
fixture="$VESTRO_BUILD/tests/web/practice_fixture"
if [ -x "$fixture" ] && [ -d "$VESTRO_ROOT/tests/web/node_modules/puppeteer-core" ]; then
  node "$VESTRO_ROOT/tests/web/practice_screenshots.mjs" "$fixture" "$sheets"
  cp "$sheets/practice-problem-1024x768.png" "$guide/practice-problem.png"
  cp "$sheets/practice-wrong-1024x768.png" "$guide/practice-wrong.png"
  echo "Wrote $guide/practice-problem.png and practice-wrong.png"
else
  echo "No pictures of the practice page: the build has no $fixture or tests/web no puppeteer-core" >&2
fi
