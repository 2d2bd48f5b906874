#!/bin/sh
# Writes PNG pictures of the table chat: the panel with a long history, the
# picker on its pages and an item preview; the messaging screen; the friend list,
# a conversation and the player card with its photo report; in both orientations.
#   tools/chat_shots/chat_shots.sh [OUTPUT_FOLDER]
set -e
cd "$(dirname "$0")/../.."
BUILD=${BUILD:-build}
OUT=${1:-$BUILD/chat_shots}
[ -f "$BUILD/build.ninja" ] || cmake -S . -B "$BUILD" -G Ninja > /dev/null
cmake --build "$BUILD" --target zt-chat-shots zt-friends-shots > /dev/null
mkdir -p "$OUT"
"./$BUILD/tools/chat_shots/zt-chat-shots" "$OUT"
"./$BUILD/tools/chat_shots/zt-friends-shots" "$OUT"
