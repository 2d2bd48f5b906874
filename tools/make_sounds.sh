#!/bin/sh
# Makes the app's own short sound effects (synthesised clicks, chimes and
# tones) as small MP3 files under res/sounds/, named as the catalogue names
# them. Needs sox and lame; installs them when they are missing.
set -eu
cd "$(dirname "$0")/.."
out=res/sounds
mkdir -p "$out"

need=""
command -v sox >/dev/null 2>&1 || need="$need sox"
command -v lame >/dev/null 2>&1 || need="$need lame"
if [ -n "$need" ]; then
    SUDO=$([ "$(id -u)" = 0 ] || echo sudo)
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $need
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# make NAME SOX-SYNTH-ARGUMENTS...: a mono 22.05 kHz tone, faded, as a 32 kbit/s MP3.
make() {
    name=$1
    shift
    sox -n -r 22050 -c 1 -b 16 "$tmp/$name.wav" synth "$@" fade q 0.005 0 0.03 gain -6
    lame --quiet -m m -b 32 --resample 22.05 "$tmp/$name.wav" "$out/$name"
}

make scopa_sfx_select.mp3 0.05 sine 1200
make sfx_error.mp3 0.25 square 180 : synth 0.25 square 180 vol 0.4
make sfx_play_card.mp3 0.08 pinknoise
make sfx_my_turn2.mp3 0.18 sine 880 : synth 0.18 sine 1320
make sfx_chat.mp3 0.12 sine 1568
make coins_sfx.mp3 0.3 sine 2093 sine 2637
make sfx_game_won.mp3 0.5 sine 523 sine 659 sine 784
make sfx_game_lost.mp3 0.5 sine 392 sine 311
make notify_chime.mp3 0.4 sine 1046 sine 1568
make sfx_chair_in.mp3 0.1 brownnoise
make sfx_chair_out.mp3 0.1 brownnoise vol 0.5
make sfx_tic_tac.mp3 0.04 square 2000
make sfx-click-digital.mp3 0.03 square 3000

# The bingo hall's lobby music: a calm arpeggio of eight notes that loops, as a 48 kbit/s MP3.
notes="523 659 784 659 587 698 880 698"
parts=""
i=0
for f in $notes; do
    sox -n -r 22050 -c 1 -b 16 "$tmp/n$i.wav" synth 0.45 sine "$f" sine "$((f / 2))" fade q 0.02 0.45 0.15 gain -14
    parts="$parts $tmp/n$i.wav"
    i=$((i + 1))
done
sox $parts "$tmp/bingo_lobby_music.wav"
lame --quiet -m m -b 48 --resample 22.05 "$tmp/bingo_lobby_music.wav" "$out/bingo_lobby_music.mp3"
ls -l "$out"
