#!/usr/bin/env bash
# Taps at random in the real program's window, as a restless player would, and prints its resident size in MB at
# the start and after every minute: taps.sh PROGRAM MINUTES [SEED]
set -euo pipefail

program=$(realpath "$1")
minutes=$2
RANDOM=${3:-1}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME=$work/data LANG=C.UTF-8 SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY XDG_RUNTIME_DIR

# until_it WHAT COMMAND...
until_it() {
  for _ in $(seq 300); do
    "${@:2}" >/dev/null 2>&1 && return
    sleep 0.1
  done
  echo "taps: $1" >&2
  exit 1
}

openbox --sm-disable >/dev/null 2>&1 &
until_it "no window manager" wmctrl -m
env --default-signal=INT "$program" &
game=$!
until_it "no window appeared" xdotool search --onlyvisible --name '^Korvash$'
window=$(xdotool search --onlyvisible --name '^Korvash$')
# A wide phone's shape, larger than the largest pictures.
width=2400 height=1080
xdotool windowsize --sync "$window" $width $height

resident() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status"; }
started=$SECONDS
for minute in $(seq 0 "$minutes"); do
  printf '%d\t%s\n' "$minute" "$(resident)"
  while ((minute < minutes && SECONDS - started < (minute + 1) * 60)); do
    kill -0 "$game" 2>/dev/null || { echo "taps: the game ended by itself" >&2 && exit 1; }
    # Now and then a letter, for the names that the wizard asks for.
    ((RANDOM % 20)) || xdotool type --window "$window" x
    xdotool mousemove --window "$window" $((RANDOM % width)) $((RANDOM % height)) click 1
    sleep 0.05
  done
done
kill -TERM "$game"
wait "$game"
