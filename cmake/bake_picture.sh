#!/usr/bin/env bash
# bake_picture.sh SVG KEPT OUTPUT SCALE...
# Writes OUTPUT@SCALE.png for each percentage. KEPT@SCALE.png spares the next preset the work.
set -euo pipefail

readonly svg=$1 kept=$2 output=$3
mkdir -p "${kept%/*}"

for scale in "${@:4}"; do
  png=$kept@$scale.png
  if [[ ! -f $png || $(find "$0" "${svg%/*}" -newer "$png" -print -quit) ]]; then
    # Moved into place whole, since the other preset may be building too.
    rsvg-convert --zoom "${scale}e-2" --output "$png.$$" "$svg"
    mv "$png.$$" "$png"
  fi
  cp "$png" "$output@$scale.png"
done
