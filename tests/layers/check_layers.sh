#!/usr/bin/env bash
# Checks that every #include respects the layers: arrows point down, never
# up, and only the implementation folders name Qt or the system's headers.
# Prints each include that breaks a rule; exits 1 when there is one.
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

broken=0
# rule FILES_REGEX EXCLUDE_REGEX BAD_INCLUDE_REGEX WHY: every tracked C++ file
# whose path matches FILES_REGEX and not EXCLUDE_REGEX may not have an
# include line matching BAD_INCLUDE_REGEX.
rule() {
  local files=$1 exclude=$2 bad=$3 why=$4
  local hits
  hits=$(git ls-files -- '*.h' '*.cpp' | grep -E "$files" | grep -Ev "${exclude:-^$}" |
         xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include' /dev/null | grep -E "$bad" || true)
  if [ -n "$hits" ]; then
    echo "$why:"
    echo "$hits" | sed 's/^/  /'
    broken=1
  fi
}

inc='^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*'
ours="${inc}\""
qt="${inc}<Q"

rule '^engine/' '' "${ours}([^e]|e[^n]|en[^g])" "engine/ includes nothing of ours outside the engine"
rule '^winapi/' '' "${qt}|${ours}([^w]|w[^i]|wi[^n])" \
  "winapi/ (the Windows API's helpers below every layer) includes nothing of ours outside itself"
rule '^platform/' '' "${ours}(engine|sheet|commands|app|cli|web)/" \
  "platform/ includes nothing above it: no engine, sheet, commands or program header"
rule '^sheet/' '^sheet/(qt|win32)/' "${qt}|${ours}(commands|app|cli|platform)/" \
  "sheet/ (outside its painters) includes no Qt and nothing of the commands, the platform or the programs"
rule '^sheet/(qt|win32)/' '' "${ours}(commands|app|cli)/" \
  "sheet/*/ (the painters) include nothing of the commands or the programs"
rule '^commands/' '' "${qt}|${ours}(app|cli|platform|sheet/(qt|win32))/" \
  "commands/ includes no Qt, no platform header, no painter and nothing of app/ or cli/"
rule '^platform/[^/]*\.h$' '' "${inc}<([^>]*[./][^>]*|Q[^>]*)>|${ours}([^p]|p[^l])" \
  "the platform's interface headers include only the standard library and each other"
rule '^app/' '^app/vestro_program\.cpp$' "${qt}|${ours}(cli|platform/(qt|win32)|sheet/(qt|win32))/" \
  "app/ includes no Qt header and no implementation header (only its composition root, vestro_program.cpp, puts in the painter)"
rule '^app/vestro_program\.cpp$' '' "${qt}|${ours}(cli|platform/(qt|win32))/" \
  "app/'s composition root includes no Qt header and no platform implementation"
rule '^cli/' '' "${ours}(app|platform)/" "cli/ includes nothing of app/ or the platform"
rule '^web/' '' "${qt}|${ours}(commands|app|cli|platform|sheet)/" \
  "web/ (the practice page) includes nothing but the engine and itself"
rule '^(commands|sheet|platform)/' '' "${ours}web/" \
  "only the programs include the practice page"

exit $broken
