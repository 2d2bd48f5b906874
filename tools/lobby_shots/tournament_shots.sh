#!/bin/sh
# Writes PNG pictures of the tournament screens in both orientations (see tournament_shots.cpp).
#   tools/lobby_shots/tournament_shots.sh [OUTPUT_FOLDER] [NAME_FILTER]
set -e
cd "$(dirname "$0")/../.."
BUILD=${BUILD:-build}
OUT=${1:-$BUILD/tournament_shots}
[ -f "$BUILD/build.ninja" ] || cmake -S . -B "$BUILD" -G Ninja > /dev/null
cmake --build "$BUILD" --target zt-tournament-shots > /dev/null
"./$BUILD/tools/lobby_shots/zt-tournament-shots" "$OUT" "$2"
