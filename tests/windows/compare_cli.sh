#!/usr/bin/env bash
# Runs the Linux vestro-cli and the Windows vestro-cli.exe (under Wine, as on
# a Japanese Windows) on the same table of command lines, and compares what
# they leave: every file byte for byte (names included), the exit statuses,
# and standard output and error as text (the Windows program's decoded from
# code page 932, its CR LF line ends read as line ends).
#
#   compare_cli.sh LINUX_CLI WINDOWS_CLI WINE_RUN
#
# Each line of the table is run in order in one folder per program, so a
# later line reads the files an earlier one wrote. Prints each difference
# and exits 1 when there is one.
set -euo pipefail
linux_cli="$1"
windows_cli="$2"
wine_run="$3"
if [ ! -x "$linux_cli" ]; then
  echo "no Linux vestro-cli at $linux_cli: build it first (./run-tests)"
  exit 77
fi

# Command lines, one per line, split into words as the shell splits them.
cases=$(cat <<'TABLE'
mystery
generate -o full.csv
generate --compact -o compact.csv
generate --denom1-max 30 --denom2-max 12 --common-denom-max 9999 --prime-denom-max 9999 -o wide.csv
generate --ops sub --types a,c --reduce needed -o sub-ac.csv
generate --compact --ops add --types b,d --reduce not-needed -o add-bd.csv
generate --compact --ops '' -o no-ops.csv
generate --denom1-max 0020 --denom2-max '' --compact -o padded.csv
generate --denom1-max 12345 -o refused.csv
generate --denom2-max 1.5 -o refused.csv
generate --common-denom-max -3 -o refused.csv
generate --prime-denom-max ２ -o refused.csv
generate --prime-denom-max 1 -o prime-refused.csv
generate --common-denom-max 10000 --compact -o common-refused.csv
generate
generate -o no-such-folder/out.csv
count
count --bytes --compact
count --ops add --types b --reduce needed --bytes
count --prime-denom-max 1
generate --compact --pick 50 --seed 12345 -o pick.csv
generate --pick 7 --seed 18446744073709551615 -o pick-full.csv
generate --compact --pick 100000 --seed 0 --denom1-max 40 --denom2-max 40 -o pick-many.csv
generate --compact --pick 5 --seed 1 --prime-denom-max 1 -o pick-refused.csv
convert -i compact.csv -o sheet.txt
convert --answers -i compact.csv -o sheet-answers.txt
convert -i pick.csv --answers -o pick-sheet.txt
convert -i full.csv -o from-full.txt
convert -o sheet.txt
convert -i compact.csv
convert -i missing.csv -o never.txt
convert -i compact.csv -o no-such-folder/sheet.txt
convert -i compact.csv -o compact.csv
convert -i compact.csv -o ./compact.csv
convert -i ./compact.csv -o compact.csv
generate --compact -o '分数の問題/분수 문제.csv'
convert --answers -i '分数の問題/분수 문제.csv' -o 𠮷.csv
convert -i 𠮷.csv -o 分数の問題/𠮷.txt
count --step 5-5
count --step 6-5 --denom-max 99 --whole-max 99 --factor-max 99
problems --step 4-6 -o p46-all.txt
problems --step 4-6 --pick 20 --seed 42 -o p46-pick.txt
problems --step 5-3 --pick 30 --seed 3 --denom1-max 30 -o p53.txt
problems --step 5-7 --pick 40 --seed 7 --common-denom-max 120 -o p57.txt
problems --step 6-4 --pick 40 --seed 11 -o p64.txt
problems --step 6-6 --pick 40 --seed 9 -o p66.txt
problems --step 9-9 -o never.txt
problems --step 4-6 --denom-max 100 -o never.txt
problems --step 4-6 --common-denom-max 10 -o never.txt
practice --step 4-6 --pick 10 --seed 42 -o p.html
practice --step 5-1 --denom1-max 12 --pick 100 --seed 18446744073709551615 --title '5年2組 練習' -o p51.html
practice --step 4-6 --pick 101 -o never.html
TABLE
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/linux/分数の問題" "$work/windows/分数の問題"

failures=0
fail() {
  echo "DIFFERS: $*"
  failures=$((failures + 1))
}

n=0
while IFS= read -r line; do
  n=$((n + 1))
  eval "args=($line)"
  (cd "$work/linux" && set +e; "$linux_cli" "${args[@]}" >"../$n.linux.out" 2>"../$n.linux.err"
   echo $? >"../$n.linux.status")
  (cd "$work/windows" && set +e; "$wine_run" "$windows_cli" "${args[@]}" >"../$n.windows.raw-out" \
     2>"../$n.windows.raw-err"
   echo $? >"../$n.windows.status")
  for stream in out err; do
    if ! iconv -f CP932 -t UTF-8 "$work/$n.windows.raw-$stream" | sed 's/\r$//' \
         >"$work/$n.windows.$stream"; then
      fail "$line: standard $stream of vestro-cli.exe is not code page 932"
    elif ! cmp -s "$work/$n.linux.$stream" "$work/$n.windows.$stream"; then
      fail "$line: standard $stream"
      diff "$work/$n.linux.$stream" "$work/$n.windows.$stream" | head -5 || true
    fi
  done
  linux_status=$(cat "$work/$n.linux.status")
  windows_status=$(cat "$work/$n.windows.status")
  [ "$linux_status" = "$windows_status" ] ||
    fail "$line: exit status $linux_status on Linux, $windows_status on Windows"
  echo "$line -> $linux_status"
done <<<"$cases"

# The files both runs left, names and bytes.
(cd "$work/linux" && find . -type f | sort) >"$work/linux.files"
(cd "$work/windows" && find . -type f | sort) >"$work/windows.files"
if ! cmp -s "$work/linux.files" "$work/windows.files"; then
  fail "the files written"
  diff "$work/linux.files" "$work/windows.files" || true
fi
while IFS= read -r file; do
  [ -f "$work/windows/$file" ] || continue
  cmp -s "$work/linux/$file" "$work/windows/$file" || fail "the bytes of $file"
done <"$work/linux.files"
echo "$n command lines, $(wc -l <"$work/linux.files") files compared, $failures differences"
[ "$failures" -eq 0 ]
