#!/bin/sh
# Writes PNG pictures of the lobby's screens in both orientations (see rooms_shots.cpp).
#   tools/rooms_shots/rooms_shots.sh [OUTPUT_FOLDER] [NAME_FILTER]
set -e
cd "$(dirname "$0")/../.."
BUILD=${BUILD:-build}
OUT=${1:-$BUILD/rooms_shots}
[ -f "$BUILD/build.ninja" ] || cmake -S . -B "$BUILD" -G Ninja > /dev/null
cmake --build "$BUILD" --target zt-rooms-shots > /dev/null
"./$BUILD/tools/rooms_shots/zt-rooms-shots" "$OUT" "$2"
