#!/usr/bin/env bash
# The practice page's figures: its size, and the time from opening it
# (file://, in Debian's chromium, headless) to its first problem on screen,
# the median of several loads after one to warm the browser up.
#
#   bench/practice.sh BUILD FILES-DIR   (BUILD: a build folder, as bench/run's)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
files="$2"
runs="${VESTRO_BENCH_RUNS:-5}"
source "$root/scripts/setup.sh"
vestro_install_missing emscripten chromium fonts-noto-cjk
vestro_install_web_test_modules
mkdir -p "$files/practice"
dir="$files/practice"
trap 'rm -rf "$dir"' EXIT
cmake --build "$build" -j2 --target vestro_practice_page >"$dir/build.log" || { cat "$dir/build.log"; exit 1; }

# A page as the programs write one: the template with a request in place of
# its marker.
page() {
  local out="$dir/practice-$1.html" request="$2"
  awk -v r="$request" '{ i = index($0, "@VESTRO_REQUEST@")
                         if (i) $0 = substr($0, 1, i - 1) r substr($0, i + 16); print }' \
    "$build/web/practice_template.html" >"$out"
  echo "$out"
}

echo "| page | bytes | first problem ms (median of $((runs * 2))) | min | max |"
echo "|---|---:|---:|---:|---:|"
for request in '{"step":"4-6","limits":{"denom-max":10,"whole-max":3},"pick":10,"seed":"1","name":""}' \
               '{"step":"5-7","limits":{"denom-max":12,"whole-max":3,"common-denom-max":60},"pick":100000,"seed":"1","name":""}'; do
  step="$(echo "$request" | sed 's/.*"step":"\([^"]*\)".*/\1/')"
  pick="$(echo "$request" | sed 's/.*"pick":\([0-9]*\).*/\1/')"
  file="$(page "$step-$pick" "$request")"
  node "$root/bench/practice_first_problem.mjs" "$file" $((runs * 2)) |
    awk -v label="$step, $pick problems" -v bytes="$(stat -c %s "$file")" \
      '{ printf "| %s | %d | %.1f | %.1f | %.1f |\n", label, bytes, $1, $2, $3 }'
done
