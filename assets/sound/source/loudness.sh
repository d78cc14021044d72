# shellcheck shell=bash
# The meter shared by render.sh and measure.sh.

# loudness FILE: prints the K-weighted level (ITU-R BS.1770, ungated) in LUFS, first of the whole
# file and then of its loudest 200 ms. The second suits effects, which are too brief for an average.
loudness() {
  # The coefficients are for 48 kHz. Halving the signal leaves room for the treble shelf.
  sox -V1 "$1" -t dat - vol 0.5 rate 48k channels 2 \
    biquad 1.53512485958697 -2.69169618940638 1.19839281085285 1 -1.69065929318241 0.73248077421585 \
    biquad 1 -2 1 1 -1.99004745483398 0.99007225036621 |
    awk -v window=9600 '
      function lufs(power) { return -0.691 + 10 * log(4 * power) / log(10) }
      /^;/ { next }
      {
        power = $2 * $2 + $3 * $3
        slot = count++ % window
        recent += power - ring[slot]
        ring[slot] = power
        total += power
        if (recent > loudest) loudest = recent
      }
      END { printf "%.2f %.2f\n", lufs(total / count), lufs(loudest / window) }'
}

# peak FILE: prints the highest sample in dBFS.
peak() {
  sox -V1 "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'
}

# calc EXPRESSION: arithmetic with fractions.
calc() {
  awk "BEGIN { printf \"%.6f\", $1 }"
}
