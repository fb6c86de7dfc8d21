#!/usr/bin/env bash
# Peak memory of vestro-cli on the bad inputs of the table in
# docs/reliability.md, at two input sizes each: bounded memory means the
# figure does not grow with the input.
#   bench/reliability_memory.sh [build folder]    (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cli="$build/cli/vestro-cli"
[ -x "$cli" ] || { echo "no $cli: build first" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Peak resident memory (KiB) of one command, its exit status beside it.
peak() {
  local status=0
  /usr/bin/time -f "%M" -o "$work/rss" "$@" >/dev/null 2>&1 || status=$?
  echo "$(tail -1 "$work/rss") KiB (exit $status)"
}

make_input() {  # kind, MiB
  local file="$work/$1-$2.in"
  case "$1" in
    random) head -c "$(( $2 << 20 ))" /dev/urandom >"$file" ;;
    long-line) head -c "$(( $2 << 20 ))" /dev/zero | tr '\0' '7' >"$file" ;;
    nul) head -c "$(( $2 << 20 ))" /dev/zero >"$file" ;;
    limits) yes 'c,A,2147483647,-2147483648,+,99999999999,0' | head -c "$(( $2 << 20 ))" \
              | sed 's/$/\r/' >"$file" ;;
    valid) yes 'd,A,7,12,+,11,18' | head -c "$(( $2 << 20 ))" | sed 's/$/\r/' >"$file" ;;
  esac
  echo "$file"
}

printf '%-44s %-22s %s\n' "convert input" "1 MiB" "100 MiB"
for kind in random long-line nul limits valid; do
  small="$(make_input "$kind" 1)"
  large="$(make_input "$kind" 100)"
  printf '%-44s %-22s %s\n' "$kind" \
    "$(peak "$cli" convert --answers -i "$small" -o "$work/out")" \
    "$(peak "$cli" convert --answers -i "$large" -o "$work/out")"
  rm -f "$small" "$large" "$work/out"
done

# The generator at every limit 9999, stopped by Ctrl-C (SIGINT) after a
# few seconds; its peak memory is read just before. Its 8 TB fit on no disk
# here, and a regular file that cannot hold them is refused before writing,
# so the lines go through a pipe into the file.
for seconds in 1 5; do
  mkfifo "$work/pipe"
  cat "$work/pipe" >"$work/endless.csv" &
  drain=$!
  "$cli" generate --compact --denom1-max 9999 --denom2-max 9999 --common-denom-max 9999 \
    --prime-denom-max 9999 -o "$work/pipe" &
  pid=$!
  sleep "$seconds"
  kib="$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$pid/status")"
  kill -INT "$pid"
  wait "$pid" || true
  wait "$drain" || true
  rm -f "$work/pipe"
  echo "generate, all limits 9999, Ctrl-C after ${seconds} s: $kib KiB," \
       "$(( $(stat -c %s "$work/endless.csv") >> 20 )) MiB written"
  rm -f "$work/endless.csv"
done
