#!/bin/sh
# Plays a recipe of assets/sounds into a WAV file: synthesize.sh <recipe.sox> <sound.wav>
#
# A recipe is a list of layers followed by one mix. Times are in seconds, peaks in dB, waves and effects those of sox.
#   strike <start> <length> <peak> <wave> [effects]   a layer that begins at once and dies away, by 100 dB in all
#   hold   <start> <length> <peak> <wave> [effects]   a layer that keeps its strength
#   mix    <length> <peak> [effects]                  the sum of the layers, its peak set to <peak>: the sound's level
#
# The sounds are level-matched: each one's RMS level lies within 3 dB of the median of all of them. The level is that
# of the part one hears, from the first to the last hundredth of a second within 30 dB of the loudest: counted over
# the whole file, a short punch would weigh its reverb's fading tail as if it were the punch, and a gong that rings
# on would read quieter than the one that stops, though both strike alike. A sound that must stand apart says why in
# its recipe. No peak comes nearer than 1 dB to full scale, as the sound card may want another rate, and converting
# to it can overshoot a peak. The tests check both on the baked files.
set -eu

recipe=$1
output=$2
layers=$(mktemp -d)
count=10
reason="sox cannot play this recipe"
trap '[ $? -eq 0 ] || { echo "$recipe: error: $reason" >&2; rm -f "$output"; }; rm -r "$layers"' EXIT

# sox only warns when a sound clips, and a clipped sound stays harsh however far it is turned down afterwards.
play() {
    status=0
    sox -R "$@" 2>"$layers/said" || status=$?
    cat "$layers/said" >&2
    if grep -q clipped "$layers/said"; then
        reason="the sound clips: lower a peak"
        exit 1
    fi
    return $status
}

# -R makes the noise the same in every build. Signals stay low until the end, so that no filter clips them.
layer() {
    envelope=$1 start=$2 length=$3 peak=$4 wave=$5
    shift 5
    count=$((count + 1))
    play -r 44100 -c 1 -n "$layers/$count.sox" \
        synth "$length" $wave gain -18 "$@" $envelope gain -n -1 gain "$peak" pad "$start"
}

strike() { layer "fade t 0.001 fade l 0 $2 $2" "$@"; }
hold() { layer "fade h 0.015 $2 0.05" "$@"; }

# The reverb of sox makes two channels; they are folded into one before the peak is set, so that it is the peak heard.
mix() {
    length=$1 peak=$2
    shift 2
    play --combine mix "$layers"/*.sox "$layers/sum.sox" gain -n -12 pad 0 "$length"
    play -D "$layers/sum.sox" -b 16 "$output" "$@" channels 1 gain -6 highpass 30 fade h 0 "$length" 0.1 gain -n "$peak"
}

. "$recipe"
