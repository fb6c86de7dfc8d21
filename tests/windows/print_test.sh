#!/usr/bin/env bash
# print_test.sh WINE_RUN APP_TESTS LINUX_CLI WINDOWS_CLI
#
# Printing on Windows, under Wine, whose printers are the print server's
# queues; run by tests/print/with-print-server.sh, which gives the private
# server and its cups-pdf queue:
#   - the worksheet window prints a sheet of four pages (APP_TESTS,
#     WorksheetPrinting.*): the server completes one job, whose file is
#     PostScript of four pages, and cups-pdf writes a PDF of four pages with
#     ink on them; the prints stopped from their progress window leave no
#     job behind;
#   - `vestro-cli.exe sheet` prints to a file through Wine's own printer
#     driver, named with VESTRO_TEST_PDF_PRINTER as Wine has no "Microsoft
#     Print to PDF": the file holds as many pages as the PDF the Linux
#     vestro-cli makes of the same problems with the same choices.
# Exits 77 (skipped) without the server or the Linux vestro-cli.
set -uo pipefail
wine_run="$1"
app_tests="$2"
linux_cli="$3"
windows_cli="$4"
skip() { echo "print_test: skipped: $*"; exit 77; }
[ -n "${VESTRO_TEST_PRINTER:-}" ] || skip "runs under tests/print/with-print-server.sh"
[ -x "$linux_cli" ] || skip "no Linux vestro-cli at $linux_cli: build it first (./run-tests)"
printer="$VESTRO_TEST_PRINTER"

work="$(mktemp -d /tmp/vestro-print-XXXXXX)"
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}
equal() { [ "$1" = "$2" ] || { echo "  got '$1', expected '$2'"; return 1; }; }
windows_path() { echo "Z:${1//\//\\}"; }
# The pages of a PostScript file, from its page comments.
ps_pages() { grep -ac '^%%Page: ' "$1"; }
pdf_pages() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }
# The share of dark pixels, in thousandths, of page 1 of a PDF at 30 dpi.
ink() {
  pdftoppm -gray -r 30 -f 1 -l 1 "$1" "$work/ink" || return 1
  local page
  page="$(ls "$work"/ink*.pgm | head -1)"
  local all dark
  all="$(tail -n +4 "$page" | wc -c)"
  dark="$(tail -n +4 "$page" | LC_ALL=C tr -d '\200-\377' | wc -c)"
  rm -f "$work"/ink*.pgm
  echo $((dark * 1000 / all))
}
completed_jobs() { lpstat -W completed -o "$printer" 2>/dev/null | grep -c "^$printer-"; }

out="${VESTRO_TEST_PRINT_OUT:-}"
mkdir -p "${out:-$work}"
touch "$work/start"
sleep 1

# The worksheet window.
"$wine_run" "$app_tests" --gtest_filter='WorksheetPrinting.*' >"$work/app.log" 2>&1
status=$?
check "the worksheet window's prints pass" test "$status" -eq 0
[ "$status" -eq 0 ] || cat "$work/app.log"
grep -q '\[  SKIPPED \]' "$work/app.log" && { echo "FAILED: Wine saw no printer"; failures=$((failures + 1)); }

job=""
for _ in $(seq 600); do
  job="$(lpstat -W completed -o "$printer" 2>/dev/null | sed -n "s/^$printer-\([0-9]*\) .*/\1/p" | sort -n | tail -1)"
  [ -n "$job" ] && break
  sleep 0.1
done
check "the server completed the job" test -n "$job"
if [ -n "$job" ]; then
  received="$(printf '%s/d%05d-001' "$VESTRO_TEST_PRINT_SPOOL" "$job")"
  check "the job the server received is PostScript" grep -aq '^%!PS' "$received"
  check "the job holds the sheet's 4 pages" equal "$(ps_pages "$received")" 4
  check "the stopped prints left no other job" equal "$(completed_jobs)" 1
  check "no job waits on the printer" equal "$(lpstat -W not-completed -o "$printer" 2>/dev/null)" ""
  if [ -n "$out" ]; then
    pdf=""
    for _ in $(seq 300); do
      pdf="$(find "$out" -maxdepth 1 -name '*.pdf' -newer "$work/start" | head -1)"
      [ -n "$pdf" ] && break
      sleep 0.1
    done
    check "cups-pdf wrote the printed sheet" test -n "$pdf"
    if [ -n "$pdf" ]; then
      check "cups-pdf wrote one PDF, nothing of the stopped prints" \
        equal "$(find "$out" -maxdepth 1 -name '*.pdf' -newer "$work/start" | wc -l)" 1
      check "the printed PDF has 4 pages" equal "$(pdf_pages "$pdf")" 4
      check "its first page has ink on it" test "$(ink "$pdf")" -gt 5
      rm -f "$pdf"
    fi
  fi
fi

# vestro-cli.exe sheet, printed to a file: two versions of 40 problems
# picked with a fixed seed, with their answer keys.
sheet_args=(--pick 40 --seed 7 --versions 2 --title 'ファイルへの印刷')
"$linux_cli" sheet -o "$work/linux.pdf" "${sheet_args[@]}" >/dev/null
pages="$(pdf_pages "$work/linux.pdf")"
check "the Linux PDF has pages" test -n "$pages"
VESTRO_TEST_PDF_PRINTER="$printer" "$wine_run" "$windows_cli" sheet -o "$(windows_path "$work/windows.pdf")" \
  "${sheet_args[@]}" >"$work/cli.log" 2>&1
status=$?
check "vestro-cli.exe sheet prints to the file" test "$status" -eq 0
[ "$status" -eq 0 ] || iconv -f cp932 -t utf-8 "$work/cli.log"
check "the file is the printer's PostScript" grep -aq '^%!PS' "$work/windows.pdf"
check "the file holds the $pages pages of the Linux PDF" equal "$(ps_pages "$work/windows.pdf")" "$pages"
check "the file went to the file, not to the printer" equal "$(completed_jobs)" 1

[ "$failures" -eq 0 ]
