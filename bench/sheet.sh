#!/usr/bin/env bash
# The typeset sheet's figures: a 1000-problem sheet with its key (100 pages)
# against pdflatex typesetting the same problems with \frac, 20 a page in two
# columns with a key; and the peak memory of a 10000-problem sheet. Whole
# processes, the median of several runs taken in turns (ours, pdflatex, ours,
# ...), with the best and the median of each round's ratio of our time to
# pdflatex's; peak memory from /usr/bin/time; the instructions of the whole
# command (vestro-cli and the vestro-sheet it runs) from callgrind when
# valgrind is installed, since the machines these run on are shared.
#
#   bench/sheet.sh CLI FILES-DIR     (bench/run calls it with its own build)
#   VESTRO_BENCH_CALLGRIND=0 leaves out the instruction counts
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cli="$1"
files="$2"
runs="${VESTRO_BENCH_RUNS:-5}"
source "$root/scripts/setup.sh"
vestro_install_missing texlive-latex-base time

mkdir -p "$files/sheet"
dir="$files/sheet"
trap 'rm -rf "$dir"' EXIT

# The problems: every k-th line of the form's defaults (6674 problems),
# repeated as needed, the first n of them.
problems() {
  local n="$1" step="$2"
  "$cli" generate --compact -o "$dir/all.csv" >/dev/null
  awk -v s="$step" -v n="$n" '(NR - 1) % s == 0 { line[++m] = $0 }
    END { for (k = 0; k < n; k++) print line[k % m + 1] }' "$dir/all.csv"
}
problems 1000 6 >"$dir/p1000.csv"
problems 10000 1 >"$dir/p10000.csv"

# The same problems as LaTeX: two columns of ten a page (in twocolumn mode
# \newpage starts the next column), then the key on pages of its own.
awk -F, '
  function gcd(a, b) { while (b) { t = b; b = a % b; a = t } return a }
  BEGIN { print "\\documentclass[twocolumn,12pt]{article}"; print "\\pagestyle{plain}";
          print "\\setlength{\\textheight}{24cm}\\setlength{\\topmargin}{-1.5cm}";
          print "\\setlength{\\textwidth}{17cm}\\setlength{\\oddsidemargin}{-0.5cm}";
          print "\\begin{document}" }
  { sub(/\r$/, ""); c[NR] = $3; g[NR] = $4; o[NR] = $5; j[NR] = $6; i[NR] = $7 }
  END {
    for (pass = 0; pass < 2; pass++) {
      if (pass) print "\\clearpage"
      for (k = 1; k <= NR; k++) {
        L = g[k] * i[k] / gcd(g[k], i[k]);
        d = (o[k] == "+") ? L * c[k] / g[k] + L * j[k] / i[k] : L * c[k] / g[k] - L * j[k] / i[k];
        G = gcd(d, L); if (G == 0) G = L;
        ans = (L / G == 1) ? d / G : "\\frac{" d / G "}{" L / G "}";
        printf "\\noindent(%d)\\quad $\\displaystyle\\frac{%d}{%d} %s \\frac{%d}{%d} = %s$\\par\\vspace{1.1cm}\n",
               k, c[k], g[k], o[k], j[k], i[k], pass ? ans : "";
        if (k % 10 == 0 && k < NR) print "\\newpage"  # the next column
      }
    }
    print "\\end{document}"
  }' "$dir/p1000.csv" >"$dir/sheet.tex"

median_of() { printf '%s\n' "$@" | sort -g | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }
timed() {
  local start="$EPOCHREALTIME"
  "$@" >/dev/null 2>&1
  local end="$EPOCHREALTIME"
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}
# Peak memory (MiB) and processor time (user + system, s) of one run.
peak() { /usr/bin/time -f "%M %U %S" -o "$dir/rss" "$@" >/dev/null 2>&1; awk '{ printf "%.1f %.2f", $1 / 1024, $2 + $3 }' "$dir/rss"; }
pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }

sheet=("$cli" sheet -i "$dir/p1000.csv" -o "$dir/ours.pdf")
latex=(pdflatex -interaction=batchmode -halt-on-error -output-directory "$dir" "$dir/sheet.tex")
read -r m_ours c_ours <<<"$(peak "${sheet[@]}")"
read -r m_latex c_latex <<<"$(peak "${latex[@]}")"
t_ours=() t_latex=()
for ((k = 0; k < runs; k++)); do
  t_ours+=("$(timed "${sheet[@]}")")
  t_latex+=("$(timed "${latex[@]}")")
done
to="$(median_of "${t_ours[@]}")"
tl="$(median_of "${t_latex[@]}")"
ratios=()
for ((k = 0; k < runs; k++)); do
  ratios+=("$(awk -v a="${t_ours[k]}" -v b="${t_latex[k]}" 'BEGIN { printf "%.3f", a / b }')")
done
r_best="$(printf '%s\n' "${ratios[@]}" | sort -g | head -1)"
r_median="$(median_of "${ratios[@]}")"
instructions=""
if [ "${VESTRO_BENCH_CALLGRIND:-1}" != "0" ] && command -v valgrind >/dev/null; then
  instructions="$(valgrind --tool=callgrind --trace-children=yes --callgrind-out-file=/dev/null "${sheet[@]}" 2>&1 >/dev/null |
    sed -n 's/.*Collected : *//p' | awk '{ n += $1 } END { printf "%.0f", n }')"
fi

big=("$cli" sheet -i "$dir/p10000.csv" -o "$dir/big.pdf")
read -r m_big c_big <<<"$(peak "${big[@]}")"
t_big="$(timed "${big[@]}")"

echo "| case | pages | vestro-cli sheet s | pdflatex s | faster | time of pdflatex's, best / median | CPU s | pdflatex CPU s | peak MiB | pdflatex MiB | PDF MB | instructions |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
awk -v p="$(pages "$dir/ours.pdf")" -v pl="$(pages "$dir/sheet.pdf")" -v to="$to" -v tl="$tl" \
  -v rb="$r_best" -v rm="$r_median" -v co="$c_ours" -v cl="$c_latex" -v mo="$m_ours" -v ml="$m_latex" \
  -v b="$(stat -c %s "$dir/ours.pdf")" -v n="$instructions" 'BEGIN {
    printf "| 1000 problems with the key | %d (pdflatex %d) | %.3f | %.3f | %.1f× | %.2f× / %.2f× | %s | %s | %s | %s | %.2f | %s |\n",
           p, pl, to, tl, tl / to, rb, rm, co, cl, mo, ml, b / 1e6, n }'
awk -v p="$(pages "$dir/big.pdf")" -v t="$t_big" -v c="$c_big" -v m="$m_big" \
  -v b="$(stat -c %s "$dir/big.pdf")" 'BEGIN {
    printf "| 10000 problems with the key | %d | %.3f | | | | %s | | %s | | %.2f | |\n", p, t, c, m, b / 1e6 }'
echo
echo "Median of $runs runs in turns with pdflatex; load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)."
