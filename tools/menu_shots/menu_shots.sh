#!/bin/sh
# Renders the lobby chrome in both orientations to PNG files.
#   tools/menu_shots/menu_shots.sh [OUTPUT_FOLDER] [NAME_FILTER]
set -e
cd "$(dirname "$0")/../.."
BUILD=${BUILD:-build}
OUT=${1:-$BUILD/menu_shots}
[ -f "$BUILD/build.ninja" ] || cmake -S . -B "$BUILD" -G Ninja > /dev/null
cmake --build "$BUILD" --target zt-menu-shots > /dev/null
"./$BUILD/tools/menu_shots/zt-menu-shots" "$OUT" "$2"
