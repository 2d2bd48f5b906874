#!/bin/sh
# Writes PNG pictures of the lobby's table lists and the waiting overlay in
# both orientations (see lobby_shots.cpp).
#   tools/lobby_shots/lobby_shots.sh [OUTPUT_FOLDER] [NAME_FILTER]
set -e
cd "$(dirname "$0")/../.."
BUILD=${BUILD:-build}
OUT=${1:-$BUILD/lobby_shots}
[ -f "$BUILD/build.ninja" ] || cmake -S . -B "$BUILD" -G Ninja > /dev/null
cmake --build "$BUILD" --target zt-lobby-shots > /dev/null
"./$BUILD/tools/lobby_shots/zt-lobby-shots" "$OUT" "$2"
