#!/bin/sh
# Renders the store in both orientations to PNG files.
#   tools/store_shots/store_shots.sh [OUTPUT_FOLDER] [NAME_FILTER]
set -e
cd "$(dirname "$0")/../.."
BUILD=${BUILD:-build}
OUT=${1:-$BUILD/store_shots}
[ -f "$BUILD/build.ninja" ] || cmake -S . -B "$BUILD" -G Ninja > /dev/null
cmake --build "$BUILD" --target zt-store-shots > /dev/null
"./$BUILD/tools/store_shots/zt-store-shots" "$OUT" "$2"
