#!/usr/bin/env bash
# run.sh [SECONDS]: builds the three fuzzers and runs them side by side, for ten minutes by default.
# Their logs and corpora stay in build/fuzz, and so does an input that breaks the game: give it to
# its fuzzer as the only argument to replay it.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.."

cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz
cd build/fuzz

fuzz() {
  mkdir -p "corpus/$1"
  "./fuzz_$1" "corpus/$1" -max_total_time="$2" -max_len=65536 -timeout=60 -artifact_prefix="$1-" \
    2>"$1.log"
}

declare -A running
for name in missions records remote; do
  fuzz "$name" "${1:-600}" &
  running[$name]=$!
done

status=0
for name in "${!running[@]}"; do
  wait "${running[$name]}" || status=1
  echo "$name: $(grep -E '^Done|Test unit written' "$name.log")"
done
exit "$status"
