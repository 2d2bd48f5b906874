#!/bin/sh
# Writes screenshots of the splash, the sign-in screen and the game choice in
# both orientations, each from a fresh store (a new user) and, unless a
# server is given, with no server (the offline lobby).
#   tools/screenshots.sh [OUT_DIR] [-- extra app arguments, e.g. --server host:port]
set -e
BIN=${BIN:-build/app/ztgames}
OUT=${1:-screenshots}
[ $# -gt 0 ] && shift
[ "$1" = "--" ] && shift
mkdir -p "$OUT"
for orientation in landscape portrait; do
    for show in splash login lobby; do
        store=$(mktemp -d)
        ZT_STORE_DIR="$store" "$BIN" --headless --orientation "$orientation" --show "$show" \
            --screenshot "$OUT/$show-$orientation.png" --timeout 60 "$@" > "$OUT/$show-$orientation.log" 2>&1 ||
            { echo "failed: $show $orientation (see $OUT/$show-$orientation.log)"; rm -rf "$store"; exit 1; }
        rm -rf "$store"
        echo "$OUT/$show-$orientation.png"
    done
done
