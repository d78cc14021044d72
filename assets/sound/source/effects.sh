# shellcheck shell=bash
# The recipes of the effects, read by render.sh. Each is a few layers, then the line that mixes them.

# Levels in LUFS. What is heard on every move is held back, so that it does not tire.
readonly full=-16 frequent=-18 touch=-20

readonly F3=174.61 C4=261.63 F4=349.23 A4=440 C5=523.25 F5=698.46 C6=1046.5 F6=1396.91 A6=1760
readonly C7=2093 F7=2793.83

# ping START LEVEL_DB SECONDS HZ: a struck sine, dying away. HZ may be a glide, FROM/TO.
ping() {
  synth "$1" "$2" "$3" sine "$4" vol 0.5 fade l 0 "$3" "$3" fade h 0.003
}

# bubble START LEVEL_DB SECONDS FROM/TO: a rounded glide.
bubble() {
  synth "$1" "$2" "$3" sine "$4" vol 0.5 fade h "$(calc "$3 * 0.15")" "$3" "$(calc "$3 * 0.8")"
}

# chirp START LEVEL_DB SECONDS HZ: a rising bubble that is at its loudest as it passes that pitch.
chirp() {
  bubble "$1" "$2" "$3" "$(calc "$4 * 0.93")/$(calc "$4 * 1.17")"
}

# whoosh START LEVEL_DB SECONDS FROM_HZ TO_HZ: sox cannot sweep a filter, so six bands of noise
# swell one after another.
whoosh() {
  local band length swell
  length=$(calc "$3 * 0.5")
  swell=$(calc "$3 * 0.24")
  for band in 0 1 2 3 4 5; do
    synth "$(calc "$1 + $3 * $band / 10")" "$2" "$length" pinknoise vol 0.5 \
      bandpass "$(calc "$4 * ($5 / $4) ^ ($band / 5)")" 2q lowpass 7k fade h "$swell" "$length" "$swell"
  done
}

# crackle START LEVEL_DB SECONDS HZ: noise let through two unrelated gates, which makes it uneven.
crackle() {
  synth "$1" "$2" "$3" whitenoise vol 0.5 synth square amod 47 0 0 22 synth square amod 17.3 0 0 55 \
    bandpass "$4" 1q lowpass 7k fade t 0.01 "$3" "$(calc "$3 * 0.8")"
}

# bell START LEVEL_DB SECONDS: the bell on the counter. Two close partials make it shimmer.
bell() {
  ping "$1" "$2" "$3" "$F6"
  ping "$1" $(($2 - 9)) "$3" 1402
  ping "$1" $(($2 - 10)) "$(calc "$3 * 0.6")" "$F7"
  ping "$1" $(($2 - 14)) "$(calc "$3 * 0.3")" 3856
}

# Menus

notes splash 0 0
bell 0.8 -10 2.5
effect splash 2.5 "$full" 50

ping 0 0 0.16 "$F5"
ping 0 -9 0.06 "$F6"
bubble 0 -9 0.025 "$F4/$F5"
effect click 0.08 $((touch - 3)) 0

bubble 0 -2 0.09 "$F4/$C6"
notes open_popup 0.04 0 lowpass 5k
effect open_popup 0.4 "$frequent" 20

notes claim_reward 0 0 lowpass 8k
crackle 0 -16 0.4 5000
effect claim_reward 1.1 "$full" 35

ping 0 -6 0.06 "$C6"
ping 0.05 -4 0.08 "$F5"
notes unlock_item 0.09 0
effect unlock_item 1.7 "$full" 50

# The board

chirp 0 0 0.08 "$C5"
whoosh 0 -12 0.1 700 1400
effect drag_block 0.11 "$touch" 0

notes drag_dropped 0 0 lowpass 2500 fade t 0 0.16 0.15
ping 0 -5 0.14 "$C4/$F3"
effect drag_dropped 0.16 "$frequent" 0

chirp 0 -2 0.09 "$F4"
chirp 0.075 0 0.12 "$A4"
whoosh 0 -10 0.22 400 1100
effect generate_row 0.24 "$touch" 0

notes clear_row 0 0 lowpass 5k
whoosh 0 -19 0.25 1200 3600
effect clear_row 0.5 "$full" 25

notes combo 0 0
whoosh 0 -22 0.3 1500 5000
effect combo 0.95 "$full" 35

# Orders and the end of a game

notes collect_dish 0 0
whoosh 0 -16 0.4 600 3000
effect collect_dish 0.65 "$full" 30

bell 0 -3 0.5
bell 0.2 0 1.8
notes serve_dish 0 -3
effect serve_dish 1.0 "$full" 30

notes fail_order 0 0
bubble 0.5 -14 0.3 "$F4/$F3"
effect fail_order 1.0 "$full" 20

notes win_score 0 0
bell 1.286 -14 2
effect win_score 2.6 "$full" 50

notes lose_score 0 0
ping 1 -16 2 "$C5"
effect lose_score 2.2 "$full" 45

# Skills

notes active_skill 0 0
whoosh 0 -12 0.45 400 4000
effect active_skill 0.85 "$full" 40

whoosh 0 -8 0.42 400 4000
notes skill_cut_in 0 0
synth 0.94 -19 0.75 whitenoise vol 0.3 highpass 3500 lowpass 9k fade t 0.004 0.75 0.74
effect skill_cut_in 1.7 "$full" 40

bubble 0 0 0.1 "$F4/$F6"
notes spoon_pick 0 -1 lowpass 6k
ping 0.095 -12 0.5 "$A6"
effect spoon_pick 0.4 "$full" 25

synth 0 -3 0.2 sawtooth "$F7/$F3" vol 0.3 lowpass 4500 tremolo 60 70 fade t 0.002 0.2 0.12
crackle 0 0 0.4 2600
synth 0.04 -2 0.7 pinknoise vol 0.4 lowpass 700 tremolo 13 50 fade t 0.01 0.7 0.68
ping 0.02 -9 0.7 "$C7"
effect knife_lightning 0.75 "$full" 35

# Boosters

whoosh 0 0 0.5 250 1400
notes booster_overheat 0.05 -5 lowpass 1500
crackle 0.2 -7 0.9 2200
synth 0.2 -15 0.95 whitenoise vol 0.3 highpass 3k lowpass 7k fade t 0.15 0.95 0.75
effect booster_overheat 1.2 "$full" 25

whoosh 0 -5 0.14 1000 4500
whoosh 0.13 -5 0.14 4500 1200
ping 0.24 0 0.16 "$F4/$F3"
ping 0.24 -5 2.2 "$C7"
ping 0.24 -12 1.2 2103
ping 0.24 -8 2 "$F6"
ping 0.24 -14 0.7 3136
effect booster_god_slice 0.9 "$full" 40

notes booster_frozen 0 0
whoosh 0 -17 0.9 6000 1800
crackle 0.45 -13 0.5 4500
effect booster_frozen 1.4 "$full" 65
