#!/usr/bin/env bash
# Renders the game's music to WAV with the same SoundFont the game uses and
# prints each track's length and levels, for checking the tracks after a
# change: check-music.sh [MUSIC_FOLDER] (default: the Music folder of ./build).
# A track must run 1.5 to 3 minutes and must not clip (peak below 1).
set -euo pipefail
DIR=${1:-build/Music}
SF2=/usr/share/sounds/sf2/TimGM6mb.sf2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
printf '%-10s %8s %8s %8s %8s\n' track seconds peak rms_dB result
for mid in "$DIR"/*.mid; do
  name=$(basename "$mid" .mid)
  fluidsynth -ni -F "$WORK/$name.wav" -r 44100 "$SF2" "$mid" >/dev/null 2>&1
  secs=$(sox --i -D "$WORK/$name.wav")
  stats=$(sox "$WORK/$name.wav" -n stat 2>&1)
  max=$(awk '/Maximum amplitude/ {print $3}' <<<"$stats")
  min=$(awk '/Minimum amplitude/ {print $3}' <<<"$stats")
  rms=$(awk '/RMS +amplitude/ {print $3}' <<<"$stats")
  peak=$(awk -v a="$max" -v b="$min" 'BEGIN { if (-b > a) a = -b; printf "%.3f", a }')
  rmsdb=$(awk -v r="$rms" 'BEGIN { printf "%.1f", 20 * log(r) / log(10) }')
  ok=$(awk -v s="$secs" -v p="$peak" 'BEGIN { print (s >= 90 && s <= 180 && p < 1) ? "ok" : "CHECK" }')
  printf '%-10s %8.1f %8s %8s %8s\n' "$name" "$secs" "$peak" "$rmsdb" "$ok"
done
