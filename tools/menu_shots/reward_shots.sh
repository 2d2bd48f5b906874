#!/bin/sh
# Renders the reward popups in both orientations to PNG files.
#   tools/menu_shots/reward_shots.sh [OUTPUT_FOLDER] [NAME_FILTER]
set -e
cd "$(dirname "$0")/../.."
BUILD=${BUILD:-build}
OUT=${1:-$BUILD/reward_shots}
[ -f "$BUILD/build.ninja" ] || cmake -S . -B "$BUILD" -G Ninja > /dev/null
cmake --build "$BUILD" --target zt-reward-shots > /dev/null
"./$BUILD/tools/menu_shots/zt-reward-shots" "$OUT" "$2"
