#!/bin/sh
# Writes PNG pictures of the end-of-match screen, the entry-fee dialog and
# the stake-table level screen, in both orientations (see matchend_shots.cpp).
#   tools/matchend/matchend_shots.sh [OUTPUT_FOLDER] [NAME_FILTER]
set -e
cd "$(dirname "$0")/../.."
BUILD=${BUILD:-build}
OUT=${1:-$BUILD/matchend_shots}
[ -f "$BUILD/build.ninja" ] || cmake -S . -B "$BUILD" -G Ninja > /dev/null
cmake --build "$BUILD" --target zt-matchend-shots > /dev/null
"./$BUILD/tools/matchend/zt-matchend-shots" "$OUT" "$2"
