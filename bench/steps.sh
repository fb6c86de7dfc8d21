#!/usr/bin/env bash
# The curriculum's steps at their largest limits (every limit at the top of
# its range, the form's denominators and prime limit of 5-1 to 5-4 at 99):
# building each step, which counts its problems, and building it and
# picking 40. Whole processes of bench/steps_bench.cpp, one per step and
# operation: the median of several runs, peak memory from /usr/bin/time,
# instructions (user space) from callgrind when valgrind is installed. The
# goal is at most 1 s and 64 MiB for each; a figure above it is marked.
#
#   bench/steps.sh PROGRAM     (bench/run calls it with its own vestro_steps)
#
# Settings (environment):
#   VESTRO_BENCH_RUNS        runs per step and operation      (default 5)
#   VESTRO_BENCH_CALLGRIND   0 leaves out the instruction counts (default 1)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="$1"
runs="${VESTRO_BENCH_RUNS:-5}"
source "$root/scripts/setup.sh"
vestro_install_missing time

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
callgrind=0
if [ "${VESTRO_BENCH_CALLGRIND:-1}" != "0" ] && command -v valgrind >/dev/null; then callgrind=1; fi

median_of() { printf '%s\n' "$@" | sort -g | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }

# One operation of one step: sets $output (what the program printed: the
# problems and a digest), $seconds (the median), $kib (peak memory) and
# $instructions ("" without callgrind). A different output between runs
# stops the script.
measure() {
  local t=() k start end printed
  output="$("$program" "$@")"
  /usr/bin/time -f %M -o "$work/rss" "$program" "$@" >/dev/null
  kib="$(tail -n 1 "$work/rss")"
  for ((k = 0; k < runs; k++)); do
    start="$EPOCHREALTIME"
    printed="$("$program" "$@")"
    end="$EPOCHREALTIME"
    [ "$printed" = "$output" ] || { echo "vestro_steps $*: '$printed', before '$output'" >&2; exit 1; }
    t+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')")
  done
  seconds="$(median_of "${t[@]}")"
  instructions=""
  if ((callgrind)); then
    instructions="$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" "$@" 2>&1 >/dev/null |
      sed -n 's/.*Collected : *//p')"
  fi
}

# "0.123" or "1.234 (over 1 s)"; "12.3" or "70.1 (over 64 MiB)".
time_cell() { awk -v s="$1" 'BEGIN { printf "%.3f%s", s, (s > 1) ? " (over 1 s)" : "" }'; }
memory_cell() { awk -v k="$1" 'BEGIN { printf "%.1f%s", k / 1024, (k > 65536) ? " (over 64 MiB)" : "" }'; }

rows=()
for id in $("$program"); do
  echo "  step $id ..." >&2
  measure "$id" count
  problems="${output%% *}"
  count_cells="$(time_cell "$seconds") | $(memory_cell "$kib") | $instructions"
  measure "$id" pick
  rows+=("| $id | $problems | $count_cells | $(time_cell "$seconds") | $(memory_cell "$kib") | $instructions |")
done

echo "Median of $runs runs; load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)."
echo
echo "| step | problems | count s | count MiB | count instructions | pick 40 s | pick MiB | pick instructions |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|"
printf '%s\n' "${rows[@]}"
