#!/bin/sh
# Writes PNG pictures of the news in both orientations (see news_shots.cpp).
#   tools/news_shots/news_shots.sh [OUTPUT_FOLDER] [NAME_FILTER]
set -e
cd "$(dirname "$0")/../.."
BUILD=${BUILD:-build}
OUT=${1:-$BUILD/news_shots}
[ -f "$BUILD/build.ninja" ] || cmake -S . -B "$BUILD" -G Ninja > /dev/null
cmake --build "$BUILD" --target zt-news-shots > /dev/null
"./$BUILD/tools/news_shots/zt-news-shots" "$OUT" "$2"
