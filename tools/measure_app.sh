#!/bin/sh
# Measures the app as a new user starts it, with no server: the time from
# process start to the first frame and the resident memory once the game
# choice (offline mode) is on screen. Runs it RUNS times (5 unless told), each
# from a fresh store, prints every run and the median, and fails when the
# median is above the limits (300 ms, 150 MB).
#   tools/measure_app.sh [extra app arguments, e.g. --server host:port]
# WINDOW=1 measures the window instead of the headless host (needs a display,
# or xvfb-run).
set -e
BIN=${BIN:-build/app/ztgames}
RUNS=${RUNS:-5}
MAX_FIRST_FRAME_MS=${MAX_FIRST_FRAME_MS:-300}
MAX_RESIDENT_MB=${MAX_RESIDENT_MB:-150}
mode=--headless
[ "${WINDOW:-0}" = 1 ] && mode=
frames=""
memory=""
i=0
while [ $i -lt "$RUNS" ]; do
    i=$((i + 1))
    store=$(mktemp -d)
    out=$(ZT_STORE_DIR="$store" "$BIN" $mode --report --show lobby --timeout 60 "$@" 2>/dev/null) || true
    rm -rf "$store"
    f=$(printf '%s\n' "$out" | sed -n 's/^first frame: \([0-9.]*\) ms.*/\1/p')
    m=$(printf '%s\n' "$out" | sed -n 's/^resident memory: \([0-9.]*\) MB.*/\1/p')
    s=$(printf '%s\n' "$out" | sed -n 's/^settled: //p')
    if [ -z "$f" ] || [ -z "$m" ]; then
        echo "run $i: the app did not settle"
        printf '%s\n' "$out"
        exit 1
    fi
    echo "run $i: first frame $f ms, resident memory $m MB ($s)"
    frames="$frames $f"
    memory="$memory $m"
done
median() { printf '%s\n' $1 | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
mf=$(median "$frames")
mm=$(median "$memory")
echo "median: first frame $mf ms (limit $MAX_FIRST_FRAME_MS), resident memory $mm MB (limit $MAX_RESIDENT_MB)"
awk -v f="$mf" -v m="$mm" -v lf="$MAX_FIRST_FRAME_MS" -v lm="$MAX_RESIDENT_MB" \
    'BEGIN { exit !(f <= lf && m <= lm) }' || { echo "over the limits"; exit 1; }
