#!/usr/bin/env bash
# with-print-server.sh COMMAND [ARGS...]
#
# Runs COMMAND against a private CUPS server with one cups-pdf queue, then
# stops the server. The server lives in a temporary folder: its own
# cupsd.conf and cups-files.conf, its own ServerRoot, spool, cache, state
# and log folders, and a Listen on a socket in that folder, so the system's
# printers and print server are never touched. Job files are kept
# (PreserveJobFiles Yes) for COMMAND to read.
#
# COMMAND sees:
#   CUPS_SERVER               the server's socket (Qt Print Support and the lp tools follow it)
#   VESTRO_TEST_PRINTER       the queue's name (also the server's default)
#   VESTRO_TEST_PRINT_SPOOL   the spool folder, where job N's file is dNNNNN-001
#   VESTRO_TEST_PRINT_OUT     the folder where cups-pdf writes this user's PDFs
#
# cupsd runs backends as root only when it runs as root itself, and cups-pdf
# needs that; elsewhere (or without cups and cups-pdf installed) the script
# exits 77, which ctest reports as skipped.
set -uo pipefail

skip() { echo "with-print-server: skipped: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "needs root to run cupsd"
command -v cupsd >/dev/null || skip "cupsd is not installed (Debian package cups)"
command -v lpadmin >/dev/null || skip "lpadmin is not installed (Debian package cups-client)"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$ppd" ] ||
  skip "cups-pdf is not installed (Debian package printer-driver-cups-pdf)"

dir="$(mktemp -d /tmp/vestro-cups-XXXXXX)"
chmod 755 "$dir"
server_pid=""
stop() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap stop EXIT

mkdir -p "$dir"/{conf,spool/tmp,cache,state,log}
cat > "$dir/conf/cups-files.conf" <<CONF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
FileDevice No
CONF
cat > "$dir/conf/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel info
Browsing No
WebInterface No
PreserveJobFiles Yes
PreserveJobHistory Yes
MaxJobs 0
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF

cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
server_pid=$!
export CUPS_SERVER="$dir/cups.sock"
for _ in $(seq 100); do
  [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break
  kill -0 "$server_pid" 2>/dev/null || { cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null; exit 1; }
  sleep 0.1
done
lpstat -r >/dev/null 2>&1 || { echo "with-print-server: the server did not start"; cat "$dir/log/error_log"; exit 1; }

export VESTRO_TEST_PRINTER=vestro-test-pdf
lpadmin -p "$VESTRO_TEST_PRINTER" -E -v cups-pdf:/ -P "$ppd" 2>/dev/null ||
  { echo "with-print-server: lpadmin failed"; cat "$dir/log/error_log"; exit 1; }
lpadmin -d "$VESTRO_TEST_PRINTER"
export VESTRO_TEST_PRINT_SPOOL="$dir/spool"

# cups-pdf's output folder comes from its own configuration (Out, default
# ${HOME}/PDF), with ${HOME} the home of the job's user.
out="$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)"
out="${out:-\${HOME\}/PDF}"
home="$(getent passwd "$(id -un)" | cut -d: -f6)"
export VESTRO_TEST_PRINT_OUT="${out//\$\{HOME\}/$home}"

"$@"
status=$?
[ $status -eq 0 ] || { echo "--- cupsd error_log"; tail -n 40 "$dir/log/error_log"; }
exit $status
