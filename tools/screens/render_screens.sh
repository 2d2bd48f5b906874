#!/bin/sh
# Renders every dialog kind and every screen of the screen framework, in both
# orientations, to PNG files.
#   tools/screens/render_screens.sh [OUTPUT_FOLDER] [NAME_FILTER]
set -e
cd "$(dirname "$0")/../.."
BUILD=${BUILD:-build}
OUT=${1:-$BUILD/screens}
[ -f "$BUILD/build.ninja" ] || cmake -S . -B "$BUILD" -G Ninja > /dev/null
cmake --build "$BUILD" --target zt-render-screens > /dev/null
"./$BUILD/tools/screens/zt-render-screens" "$OUT" "$2"
