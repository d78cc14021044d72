#!/usr/bin/env bash
# Prints the length, peak and loudness of every Ogg in the folder above, as decoded.
# Fails if one peaks over -1 dBFS or starts late, or if a tune jumps where it loops.
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly here

# shellcheck source=loudness.sh
source "$here/loudness.sh"

# lead FILE: milliseconds until the sound first reaches -50 dBFS.
lead() {
  sox -V1 "$1" -t dat - trim 0 0.5 |
    awk '!/^;/ && !heard { time = $1; heard = $2 * $2 > 1e-5 } END { printf "%.1f", time * 1000 }'
}

# seam FILE: the step from the last sample to the first, as a share of the largest step within
# 5 ms of it. Above 1 it stands out as a click.
seam() {
  sox -V1 "$1" "$1" -t dat - trim "$(($(soxi -s "$1") - 220))s" 440s |
    awk '
      /^;/ { next }
      count++ {
        step = sqrt(($2 - left) ^ 2 + ($3 - right) ^ 2)
        if (count == 221) join = step; else if (step > largest) largest = step
      }
      { left = $2; right = $3 }
      END { printf "%.2f", join / largest }'
}

readonly row='%-18s %8s %10s %9s %12s %8s %5s\n'
status=0
# shellcheck disable=SC2059
printf "$row" sound seconds 'peak dBFS' 'avg LUFS' '200 ms LUFS' 'lead ms' seam
for file in "$here"/../*.ogg; do
  name=$(basename "$file" .ogg)
  read -r average loudest < <(loudness "$file")
  top=$(peak "$file")
  delay=$(lead "$file")
  jump=
  if [[ $name == music_* ]]; then jump=$(seam "$file"); fi
  # shellcheck disable=SC2059
  printf "$row" "$name" "$(printf %.2f "$(soxi -D "$file")")" "$top" "$average" "$loudest" "$delay" "$jump"
  if awk "BEGIN { exit !($top > -1 || $delay > 10 || ${jump:-0} > 1) }"; then
    echo "measure.sh: $name is out of limits" >&2
    status=1
  fi
done
exit "$status"
