#!/usr/bin/env bash
# Synthesises the game's five sound effects with sox into the folder given as
# the first argument (the Sounds folder beside the program):
#   BlastA.wav   a short, sharp blast: a crack, a punch and a quick dusty tail
#   BlastB.wav   a crackling blast: a thud, then burning debris that pops away
#   BlastC.wav   a heavy, deep blast that booms and echoes off into the distance
#   Missile.wav  a launch: ignition pop, engine roar and a rising whoosh
#   Nuke.wav     a long, deep blast: white flash, huge boom and a rolling rumble
# Each has its body in the 150 Hz - 4 kHz range that small speakers play, as
# well as its low end. Every file is mono, 44.1 kHz, 16 bit, without DC (a
# high-pass at 25 Hz), and normalised to -6 dBFS, so that effects sounding
# together over the music leave headroom.
# sox runs in repeatable mode (-R) and the crackle's timing comes from a seeded
# generator: the files are the same on every build.
set -euo pipefail

OUT=${1:?usage: make-sounds.sh OUTPUT_FOLDER}
SOX=${SOX:-sox}
mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# One layer, made from nothing: layer NAME SECONDS SYNTH-ARGS... [-- EFFECTS...].
# It starts 18 dB below full scale so that filters, overdrive and gain inside
# the layer have room, leaves 6 dB more for the mix, and is kept as floating
# point until the final mix.
layer() {
  local name=$1 seconds=$2; shift 2
  local tone=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do tone+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  "$SOX" -R -V2 -r 44100 -c 1 -n -e floating-point -b 32 "$WORK/$name.wav" \
    synth "$seconds" "${tone[@]}" gain -18 "$@" gain -6
}

# Mixes layers (each "-v VOLUME NAME"), applies the closing effects, takes
# out DC and normalises to -6 dBFS: mix OUTPUT -v V NAME ... -- EFFECTS...
mix() {
  local out=$1; shift
  local inputs=()
  while [ "$1" != "--" ]; do inputs+=("$1" "$2" "$WORK/$3.wav"); shift 3; done
  shift
  "$SOX" -R -V2 -m "${inputs[@]}" -e signed-integer -b 16 "$OUT/$out.wav" "$@" highpass 25 gain -n -6
}

# Crackle: COUNT short noise pops spread over SECONDS, denser and louder at the
# start, at times drawn from a seeded generator: crackle NAME SECONDS COUNT SEED
crackle() {
  local name=$1 seconds=$2 count=$3
  RANDOM=$4
  local pops=() i at len vol r1 r2 r3
  for ((i = 0; i < count; i++)); do
    # drawn here, not inside $(...): a subshell would draw from a fresh seed
    r1=$RANDOM; r2=$RANDOM; r3=$RANDOM
    # time grows roughly with the square of i: dense first, sparse later
    at=$(awk -v i="$i" -v n="$count" -v s="$seconds" -v r=$r1 \
      'BEGIN { t = (i + r / 32768) / n; printf "%.3f", s * t * t * 0.92 }')
    len=$(awk -v r=$r2 'BEGIN { printf "%.3f", 0.008 + r / 32768 * 0.03 }')
    vol=$(awk -v i="$i" -v n="$count" -v r=$r3 'BEGIN { printf "%.2f", (0.4 + 0.6 * r / 32768) * (1 - 0.7 * i / n) }')
    "$SOX" -R -V2 -r 44100 -c 1 -n -e floating-point -b 32 "$WORK/$name-$i.wav" \
      synth "$len" whitenoise gain -18 lowpass 5500 highpass 300 fade l 0 "$len" "$(awk -v l="$len" 'BEGIN { print l * 0.9 }')" \
      vol "$vol" pad "$at" gain -6
    pops+=(-v 1 "$WORK/$name-$i.wav")
  done
  "$SOX" -V2 -m "${pops[@]}" -e floating-point -b 32 "$WORK/$name.wav" pad 0 0.1
}

# --- BlastA: crack, punch, short dusty tail (1.5 s) -----------------------
layer a-crack 0.12 whitenoise -- highpass 1500 fade l 0 0.12 0.11
layer a-punch 0.50 sine 120:40 -- gain 12 overdrive 8 fade h 0.002 0.5 0.46
layer a-snap  0.35 pinknoise -- bandpass 900 1.2o gain 10 fade l 0.001 0.35 0.33
layer a-body  1.40 pinknoise -- lowpass 3200 highpass 150 gain 4 fade t 0.004 1.4 1.36
mix BlastA -v 0.6 a-crack -v 0.1 a-punch -v 1.0 a-snap -v 1.0 a-body -- reverb 30 50 40 pad 0 0.1

# --- BlastB: thud, then crackling debris (2.5 s) --------------------------
layer b-thud  0.60 sine 85:45 -- gain 6 fade h 0.003 0.6 0.56
layer b-burst 0.45 pinknoise -- bandpass 1200 1.5o gain 10 fade l 0.001 0.45 0.43
layer b-body  1.60 pinknoise -- lowpass 2500 highpass 180 gain 6 fade t 0.003 1.6 1.55
crackle b-crackle 2.4 70 1789
mix BlastB -v 0.3 b-thud -v 0.9 b-burst -v 0.8 b-body -v 1.0 b-crackle -- reverb 40 50 60 pad 0 0.2

# --- BlastC: heavy and deep, echoing away (about 4 s) ---------------------
layer c-boom  1.60 sine 60:26 -- gain 14 overdrive 14 lowpass 300 fade h 0.004 1.6 1.5
layer c-roar  2.40 pinknoise -- lowpass 1800 highpass 160 gain 8 overdrive 6 fade t 0.005 2.4 2.3
layer c-body  2.60 brownnoise -- lowpass 520 lowpass 520 gain 10 fade t 0.01 2.6 2.5
layer c-crack 0.20 whitenoise -- lowpass 4500 highpass 800 fade l 0 0.2 0.19
mix BlastC -v 0.2 c-boom -v 1.0 c-roar -v 0.25 c-body -v 0.5 c-crack -- echos 0.8 0.7 260 0.35 610 0.2 reverb 70 50 90 pad 0 0.4

# --- Missile: ignition, then a rocket climbing away (2.2 s) ---------------
# A hissing exhaust and a whoosh whose band rises two octaves, over a short
# roar of the engine; all of it thins out as the rocket leaves.
layer m-pop    0.10 whitenoise -- bandpass 1500 2o fade l 0 0.1 0.09
layer m-roar   1.40 pinknoise -- lowpass 900 highpass 70 gain 8 tremolo 31 30 fade q 0.06 1.4 1.0
layer m-whoosh 2.10 pinknoise -- bandpass 450 0.8o gain 16 bend 0.15,2400,1.7 fade q 0.35 2.1 0.9
layer m-hiss   2.10 whitenoise -- highpass 2200 lowpass 8000 fade q 0.12 2.1 1.3
layer m-whine  1.90 sawtooth 220:900 -- lowpass 2500 gain -8 fade q 0.3 1.9 1.0
mix Missile -v 0.5 m-pop -v 0.55 m-roar -v 1.0 m-whoosh -v 0.6 m-hiss -v 0.15 m-whine -- \
  phaser 0.7 0.7 2 0.3 0.6 -t reverb 25 50 40 pad 0 0.1

# --- Nuke: flash, huge boom and a long rumble (7 s) -----------------------
layer n-flash  0.35 whitenoise -- lowpass 6000 fade l 0 0.35 0.33
layer n-boom   3.20 sine 48:22 -- gain 16 overdrive 18 lowpass 220 fade h 0.01 3.2 3.1
layer n-blast  2.80 pinknoise -- lowpass 2200 highpass 150 gain 10 overdrive 8 fade t 0.01 2.8 2.7
layer n-rumble 7.00 brownnoise -- lowpass 260 lowpass 260 gain 8 tremolo 3.5 45 fade q 0.2 7 5.5
layer n-roll   5.50 pinknoise -- lowpass 1600 highpass 150 gain 8 tremolo 1.3 60 fade q 1.2 5.5 3.5 pad 0.8
mix Nuke -v 0.5 n-flash -v 0.18 n-boom -v 1.0 n-blast -v 0.25 n-rumble -v 1.0 n-roll -- reverb 80 40 100 100 20
