#!/usr/bin/env bash
# Renders the game's music to WAV the way the game plays it (its SoundFont,
# sample rate, gain, reverb on, chorus off, 48 voices; see audio/engine/GameMixer.cpp)
# and draws a spectrogram of each track, for listening and looking after a
# change: check-music.sh [MUSIC_FOLDER [OUTPUT_FOLDER]]
# (defaults: build/Music, and build/music-check for the WAV and PNG files).
# It prints each track's length, peak and RMS level. The loudness check that
# the tests run (audio_tests, Music/GameTrack.*) renders through the game's
# own mixer and measures with libebur128.
set -euo pipefail
DIR=${1:-build/Music}
OUT=${2:-build/music-check}
SF2=/usr/share/sounds/sf2/TimGM6mb.sf2
mkdir -p "$OUT"
SETTINGS=(-r 32000 -g 0.5 -o synth.chorus.active=0 -o synth.reverb.active=1
          -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.45 -o synth.reverb.width=0.8
          -o synth.reverb.level=0.5 -o synth.polyphony=48)
printf '%-10s %8s %8s %8s\n' track seconds peak rms_dB
for mid in "$DIR"/*.mid; do
  name=$(basename "$mid" .mid)
  fluidsynth -ni "${SETTINGS[@]}" -F "$OUT/$name.wav" "$SF2" "$mid" >/dev/null 2>&1
  sox "$OUT/$name.wav" -n spectrogram -x 1200 -y 257 -z 90 -t "$name" -o "$OUT/$name.png"
  secs=$(sox --i -D "$OUT/$name.wav")
  stats=$(sox "$OUT/$name.wav" -n stat 2>&1)
  max=$(awk '/Maximum amplitude/ {print $3}' <<<"$stats")
  min=$(awk '/Minimum amplitude/ {print $3}' <<<"$stats")
  rms=$(awk '/RMS +amplitude/ {print $3}' <<<"$stats")
  peak=$(awk -v a="$max" -v b="$min" 'BEGIN { if (-b > a) a = -b; printf "%.3f", a }')
  rmsdb=$(awk -v r="$rms" 'BEGIN { printf "%.1f", 20 * log(r) / log(10) }')
  printf '%-10s %8.1f %8s %8s\n' "$name" "$secs" "$peak" "$rmsdb"
done
echo "WAV files and spectrograms in $OUT"
