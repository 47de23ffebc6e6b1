# Sourced by the tests that print through a real spooler: a private cupsd of their own, never the
# machine's scheduler or its queues. Its configuration, spool, logs and socket live in
# "$work/cups" (the sandbox of sandbox.sh, or of xsession.sh when sourced after it); a queue's
# device is a backend of ours that copies each job, as the spooler hands it over, into
# "$work/cups/jobs/JOB-ID". CUPS_SERVER points every client started afterwards (lpstat, lp, the
# program) at it, and HOME at "$work/home", so no lpoptions of the user's names another default.
#
# Skips (77) when cupsd or its clients are missing or the scheduler cannot start, with the
# reason; as root, where nothing stops it (the CI machines), that is a failure instead.
#
#   cups_add_queue NAME [default]  a raw queue that captures its jobs; `default`: the default one
#   cups_jobs NAME [WHICH]         the ids of NAME's jobs, WHICH as `lpstat -W` takes it (all)
#   cups_wait_done NAME            waits until NAME has no job pending
#   cups_captured                  the captured job files, in the order of their jobs
#   cups_first_job NAME            the first captured job, once NAME has handed all of it over
. "$(dirname "${BASH_SOURCE[0]}")/sandbox.sh"
cups_dir="$work/cups"

cups_unavailable() {
    if [ "$(id -u)" -eq 0 ]; then
        echo "FAIL: $*" >&2
        exit 1
    fi
    echo "skipped: $*" >&2
    exit 77
}

for tool in cupsd lpadmin lpstat lp; do
    command -v "$tool" >/dev/null || cups_unavailable "$tool missing (Debian cups-daemon, cups-client)"
done
[ -x /usr/lib/cups/daemon/cups-exec ] || cups_unavailable "/usr/lib/cups/daemon/cups-exec missing"

mkdir -p "$cups_dir"/{bin/backend,spool,cache,state,tmp,log,jobs} "$work/home"
chmod 0755 "$cups_dir" "$cups_dir/jobs"
for cups_part in daemon filter notifier cgi-bin monitor driver; do
    [ -e "/usr/lib/cups/$cups_part" ] && ln -s "/usr/lib/cups/$cups_part" "$cups_dir/bin/$cups_part"
done

# A backend run with no arguments lists its devices; with them it gets the job as a file
# argument or on standard input. Mode 0700 runs it as the scheduler's own user.
cat >"$cups_dir/bin/backend/capture" <<EOF
#!/bin/sh
if [ \$# -eq 0 ]; then
    echo 'direct capture "Unknown" "Job capture"'
    exit 0
fi
out="$cups_dir/jobs/\$1"
if [ -n "\$6" ]; then cat -- "\$6" >"\$out.part"; else cat >"\$out.part"; fi || exit 1
mv -- "\$out.part" "\$out"
EOF
chmod 0700 "$cups_dir/bin/backend/capture"

# Raw queues take any document as it comes.
printf 'application/octet-stream\n' >"$cups_dir/raw.types"
printf 'application/octet-stream\tapplication/vnd.cups-raw\t0\t-\n' >"$cups_dir/raw.convs"

cat >"$cups_dir/cupsd.conf" <<EOF
Listen $cups_dir/cups.sock
LogLevel debug
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultShared No
MaxJobs 0
PreserveJobHistory Yes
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
EOF

cat >"$cups_dir/cups-files.conf" <<EOF
ServerRoot $cups_dir
RequestRoot $cups_dir/spool
CacheDir $cups_dir/cache
StateDir $cups_dir/state
TempDir $cups_dir/tmp
ServerBin $cups_dir/bin
DataDir /usr/share/cups
AccessLog $cups_dir/log/access_log
ErrorLog $cups_dir/log/error_log
PageLog $cups_dir/log/page_log
EOF

export CUPS_SERVER="$cups_dir/cups.sock" CUPS_SERVERROOT="$cups_dir" HOME="$work/home"
cupsd -f -c "$cups_dir/cupsd.conf" -s "$cups_dir/cups-files.conf" >"$cups_dir/log/cupsd.out" 2>&1 &
cups_pid=$!
pids+=("$cups_pid")

cups_ready=""
for _ in $(seq 200); do
    kill -0 "$cups_pid" 2>/dev/null || break
    lpstat -r 2>/dev/null | grep -q 'is running' && { cups_ready=1; break; }
    sleep 0.05
done
[ -n "$cups_ready" ] || cups_unavailable "the private cupsd did not start: $(tail -3 "$cups_dir/log/cupsd.out" "$cups_dir/log/error_log" 2>/dev/null)"

cups_add_queue() {
    lpadmin -p "$1" -E -v capture:/ || { echo "FAIL: lpadmin -p $1" >&2; exit 1; }
    if [ "${2:-}" = default ]; then
        lpadmin -d "$1" || { echo "FAIL: lpadmin -d $1" >&2; exit 1; }
    fi
}

cups_jobs() {
    lpstat -W "${2:-all}" -o "$1" 2>/dev/null | awk '{print $1}'
}

cups_wait_done() {
    for _ in $(seq 600); do
        [ -z "$(cups_jobs "$1" not-completed)" ] && return 0
        sleep 0.05
    done
    echo "FAIL: jobs still pending on $1: $(lpstat -W not-completed -o "$1")" >&2
    exit 1
}

cups_captured() {
    find "$cups_dir/jobs" -type f ! -name '*.part' -printf '%f\n' | sort -n | sed "s|^|$cups_dir/jobs/|"
}

cups_first_job() {
    local job=""
    for _ in $(seq 600); do
        job=$(cups_captured | sed -n 1p)
        [ -n "$job" ] && break
        sleep 0.1
    done
    [ -n "$job" ] || { echo "FAIL: no job reached the queue: $(lpstat -W all -o "$1")" >&2; exit 1; }
    cups_wait_done "$1"
    echo "$job"
}
