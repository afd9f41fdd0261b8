#!/bin/sh
# Plays a recipe of assets/sounds into a WAV file: synthesize.sh <recipe.sox> <sound.wav>
#
# A recipe is a list of layers followed by one mix:
#   layer <start in seconds> <peak in dB> <sox effects that make the layer>
#   mix <peak in dB> <sox effects for the sum of the layers>
set -eu

recipe=$1
output=$2
layers=$(mktemp -d)
count=0
trap '[ $? -eq 0 ] || echo "$recipe: error: sox cannot play this recipe" >&2; rm -r "$layers"' EXIT

# -R makes noise and dither the same in every build.
layer() {
    start=$1 peak=$2
    shift 2
    count=$((count + 1))
    sox -R -r 44100 -c 1 -n "$layers/$count.sox" "$@" gain -n "$peak" pad "$start"
}

# The sum is kept low until the end, so that no effect on the way can clip it.
mix() {
    peak=$1
    shift
    sox -R --combine mix "$layers"/*.sox -b 16 -c 1 "$output" gain -n -12 "$@" highpass 30 gain -n "$peak"
}

. "$recipe"
