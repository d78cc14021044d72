#!/usr/bin/env bash
# Remakes every Ogg in the folder above. The same tools give the same bytes.
# Needs abcmidi, fluidsynth, fluidr3mono-gm-soundfont, sox and vorbis-tools.
set -euo pipefail
export LC_ALL=C
export SOX_OPTS="-R -V1" # -R fixes the seed of the noise.

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly here
readonly soundfont=${SOUNDFONT:-/usr/share/sounds/sf3/FluidR3Mono_GM.sf3}
readonly rate=44100
readonly music_lufs=-24

# shellcheck source=loudness.sh
source "$here/loudness.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=()

fail() {
  echo "render.sh: $*" >&2
  exit 1
}

# perform ABC NUMBER REVERB: plays that tune into $work/played.wav; REVERB is 0 or 1.
perform() {
  local report
  # abc2midi exits with 0 even after a bar of the wrong length.
  report=$(abc2midi "$1" "$2" -o "$work/tune.mid")
  if grep -Ei 'error|warning' <<<"$report" >&2; then fail "tune $2 of $1 is faulty"; fi
  fluidsynth -niq -r "$rate" -g 0.4 -C 0 -R "$3" -O float -F "$work/played.wav" \
    -o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.5 -o synth.reverb.damp=0.4 \
    -o synth.reverb.width=0.9 -o synth.reverb.level=0.6 "$soundfont" "$work/tune.mid"
}

# encode NAME GAIN_DB: writes $work/master.wav as NAME.ogg.
encode() {
  sox "$work/master.wav" -t wavpcm -e signed -b 24 "$work/level.wav" gain "$2"
  oggenc --quiet --quality 5 --serial 1 --output "$here/../$1.ogg" "$work/level.wav"
  echo "$1.ogg"
}

# music NAME BARS BEATS_A_MINUTE: a loop of four-beat bars. Whatever still rings after the last
# bar is laid over the first, so the end runs into the start as any bar runs into the next.
music() {
  local samples=$(($2 * 4 * 60 * rate / $3)) average
  perform "$here/$1.abc" 1 1
  sox "$work/played.wav" "$work/toned.wav" highpass 45 treble -2 8k fade h 0.002 -0 0.2
  local tail=$(($(soxi -s "$work/toned.wav") - samples))
  ((tail > rate && tail < 8 * rate)) || fail "$1.abc is not $2 bars at $3"
  sox "$work/toned.wav" "$work/body.wav" trim 0 "${samples}s"
  sox "$work/toned.wav" "$work/tail.wav" trim "${samples}s"
  sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/master.wav"
  read -r average _ < <(loudness "$work/master.wav")
  encode "$1" "$(calc "$music_lufs - ($average)")"
}

# layer FILE START LEVEL_DB [SOX_EFFECT...]: adds to the effect being built, START seconds in.
layer() {
  local file="$work/layer${#layers[@]}.wav"
  sox "$1" "$file" "${@:4}" channels 2 norm $(($3 - 15)) pad "$2"
  layers+=("$file")
}

# notes TITLE START LEVEL_DB [SOX_EFFECT...]: a layer played from jingles.abc.
notes() {
  local number
  number=$(awk -F: -v title="$1" '/^X:/ { x = $2 } /^T:/ && $2 == title { print x }' "$here/jingles.abc")
  [[ $number ]] || fail "jingles.abc has no $1"
  perform "$here/jingles.abc" "$number" 0
  layer "$work/played.wav" "${@:2}"
}

# synth START LEVEL_DB SECONDS WAVE...: a layer from sox's synthesiser, with any effects after it.
synth() {
  sox -r "$rate" -c 1 -n -e float -b 32 "$work/synth.wav" synth "${@:3}"
  layer "$work/synth.wav" "$1" "$2"
}

# effect NAME SECONDS LUFS REVERB_PERCENT: mixes the layers added so far into NAME.ogg.
effect() {
  local loudest room=()
  if (($4 > 0)); then room=(reverb "$4" 60 50 80 5 -5); fi
  sox -m "${layers[@]}" "$work/master.wav" norm -12 highpass 70 \
    silence 1 1s -52d pad 0 "$2" "${room[@]}" trim 0 "$2" fade h 0.001 "$2" "$(calc "$2 * 0.3")"
  layers=()
  read -r _ loudest < <(loudness "$work/master.wav")
  encode "$1" "$(calc "$3 - ($loudest)")"
}

music music_menu 32 105
music music_game 48 112
# shellcheck source=effects.sh
source "$here/effects.sh"
