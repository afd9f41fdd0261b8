#!/usr/bin/env bash
# Plays the wizard in the real program's window as a player would, then taps at random as a restless one would.
# Prints the resident size in MB when the taps begin and after every minute, the least and the most seen in that
# minute: taps.sh PROGRAM MINUTES [SEED]
set -euo pipefail

program=$(realpath "$1")
steps=$(dirname "$(realpath "$0")")/steps.sh
minutes=$2
RANDOM=${3:-1}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME=$work/data LANG=C.UTF-8 SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY XDG_RUNTIME_DIR

tester=taps
source "$steps"

openbox --sm-disable >/dev/null 2>&1 &
eventually "no window manager" wmctrl -m
start
xdotool windowsize --sync "$window" 1136 640 # whatever the screen, the wizard's positions are those of this size
# Random taps take many minutes to name a gang, and a game to few points would soon be won: the hour would be spent
# mostly in the wizard, and the pages of the game would be seen for the first time late in it.
answer_the_first_question 9 9 9
finish_the_wizard
click 568 250 # and into the city, as a new player does first
# A wide phone's shape, larger than the largest pictures.
width=2400 height=1080
xdotool windowsize --sync "$window" $width $height

resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$game/status"; }
megabytes() { awk -v kB="$1" 'BEGIN { printf "%.1f", kB / 1024 }'; }
least=$(resident) most=$least
started=$SECONDS
for minute in $(seq 0 "$minutes"); do
  printf '%d\t%s\t%s\n' "$minute" "$(megabytes "$least")" "$(megabytes "$most")"
  least=$(resident) most=$least
  while ((minute < minutes && SECONDS - started < (minute + 1) * 60)); do
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
    # Now and then a letter, for the names that the wizard asks for.
    ((RANDOM % 20)) || xdotool type --window "$window" x
    xdotool mousemove --window "$window" $((RANDOM % width)) $((RANDOM % height)) click 1
    sleep 0.05
    size=$(resident)
    ((size < least)) && least=$size
    ((size > most)) && most=$size
  done
done
kill -TERM "$game"
wait "$game"
