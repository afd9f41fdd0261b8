#!/bin/sh
# Plays a recipe of assets/sounds into a WAV file: synthesize.sh <recipe.sox> <sound.wav>
#
# A recipe is a list of layers followed by one mix. Times are in seconds, peaks in dB, waves and effects those of sox.
#   strike <start> <length> <peak> <wave> [effects]   a layer that begins at once and dies away, by 100 dB in all
#   hold   <start> <length> <peak> <wave> [effects]   a layer that keeps its strength
#   mix    <length> <peak> [effects]                  the sum of the layers; its peak is set to match the loudness
#                                                     of the other sounds
set -eu

recipe=$1
output=$2
layers=$(mktemp -d)
count=10
trap '[ $? -eq 0 ] || echo "$recipe: error: sox cannot play this recipe" >&2; rm -r "$layers"' EXIT

# -R makes the noise the same in every build. Signals stay low until the end, so that no filter clips them.
layer() {
    envelope=$1 start=$2 length=$3 peak=$4 wave=$5
    shift 5
    count=$((count + 1))
    sox -R -r 44100 -c 1 -n "$layers/$count.sox" \
        synth "$length" $wave gain -18 "$@" $envelope gain -n -1 gain "$peak" pad "$start"
}

strike() { layer "fade t 0.001 fade l 0 $2 $2" "$@"; }
hold() { layer "fade h 0.015 $2 0.05" "$@"; }

mix() {
    length=$1 peak=$2
    shift 2
    sox -R --combine mix "$layers"/*.sox "$layers/sum.sox" gain -n -12 pad 0 "$length"
    sox -R -D "$layers/sum.sox" -b 16 "$output" "$@" gain -6 highpass 30 fade h 0 "$length" 0.1 gain -n "$peak"
}

. "$recipe"
