#!/bin/sh
# Writes PNG pictures of the game tables in their states, in both
# orientations (see table_shots.cpp).
#   tools/table_shots/table_shots.sh [OUTPUT_FOLDER] [NAME_FILTER]
set -e
cd "$(dirname "$0")/../.."
BUILD=${BUILD:-build}
OUT=${1:-$BUILD/table_shots}
[ -f "$BUILD/build.ninja" ] || cmake -S . -B "$BUILD" -G Ninja > /dev/null
cmake --build "$BUILD" --target zt-table-shots > /dev/null
"./$BUILD/tools/table_shots/zt-table-shots" "$OUT" "$2"
