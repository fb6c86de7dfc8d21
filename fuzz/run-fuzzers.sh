#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds on its seed corpus,
# two at a time at most, and fails when any of them finds something.
#   fuzz/run-fuzzers.sh <fuzz build folder> <seconds> [work folder]
# New corpus entries and any crash go into the work folder (default: a
# temporary one, removed at the end), never into fuzz/corpus/ in the source
# tree.
set -euo pipefail
build="$1"
seconds="$2"
if [ -n "${3:-}" ]; then
  work="$3"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT  # a failure's log, with the input, is printed below
fi
source_dir="$(cd "$(dirname "$0")" && pwd)"
jobs="$(nproc)"
[ "$jobs" -gt 2 ] && jobs=2

# The longest input each target looks at: a piece, a file, a set of limits.
declare -A max_len=([convert_line]=100 [convert_file]=4096 [generate]=16 [number_field]=16 [pick_count]=24)

run_one() {
  local name="$1" dir="$work/$1"
  mkdir -p "$dir/corpus"
  local rc=0
  (cd "$dir" && "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len="${max_len[$name]}" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      "$dir/corpus" "$source_dir/corpus/$name" >"$dir/log" 2>&1) || rc=$?
  local execs cov
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log")"
  cov="$(grep -o "cov: [0-9]*" "$dir/log" | tail -1 || true)"
  echo "fuzz_$name: exit $rc, ${execs:-?} runs, $cov, corpus $(ls "$dir/corpus" | wc -l) new + $(ls "$source_dir/corpus/$name" | wc -l) seeds"
  if [ $rc -ne 0 ]; then tail -40 "$dir/log"; fi
  return $rc
}

names=()
for exe in "$build"/fuzz/fuzz_*; do
  [ -x "$exe" ] && names+=("${exe##*/fuzz_}")
done
[ ${#names[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }

status=0
pids=()
for name in "${names[@]}"; do
  run_one "$name" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
