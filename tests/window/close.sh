#!/usr/bin/env bash
# Closes the real program on the X display that it is given, as its close button does, after what other programs
# and SDL's own second connection to the display can race into, and expects a quiet end with status 0 each time:
# close.sh PROGRAM HELPERS, where HELPERS is the folder of korvash_visitor and libkorvash_late_wake_up.so.
set -euo pipefail

game_program=$(realpath "$1")
helpers=$(realpath "$2")
steps=$(dirname "$(realpath "$0")")/steps.sh
source "$steps"
RANDOM=17

tester="close test"
complaints=$work/complaints

# The program that steps.sh starts: the game, with its complaints kept, and each of SDL's wake-ups handled late.
# A sanitizer build takes the wake-ups' library after its own, and leaves its leaks to the suite: at its end SDL
# unloads the D-Bus library, whose blocks then look lost.
program=$work/korvash
cat >"$program" <<EOF
#!/bin/sh
export LD_PRELOAD="$helpers/libkorvash_late_wake_up.so"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0"
exec "$game_program" 2>"$work/complaints"
EOF
chmod +x "$program"

visitor() { "$helpers/korvash_visitor" "$@"; }
has_ended() { ! kill -0 "$game"; }
shares_a_link() { visitor paste | grep -q https://; }

# closes_cleanly WHEN
closes_cleanly() {
  kill -0 "$game" 2>/dev/null || fail "the game ended by itself $1"
  visitor close "$window"
  eventually "closing did not end the game $1" has_ended
  wait "$game" || fail "closing $1 ended the game with status $?"
  [ ! -s complaints ] || fail "closing $1 left complaints"
}

# burst_of_input: a second of a restless player's moves and letters over a page that stays, as each of them wakes
# a game at rest.
burst_of_input() {
  for _ in $(seq 40); do
    xdotool mousemove --window "$window" $((RANDOM % 1136)) $((RANDOM % 640))
    ((RANDOM % 4)) || xdotool type --window "$window" x
    sleep 0.02
  done
}

# A program that asks the game for the clipboard after Share and is gone before the answer, with no window manager.
start
answer_the_first_question 1
finish_the_wizard
click 1015 75 # Share
eventually "sharing put no link on the clipboard" shares_a_link
visitor leave
visitor paste >/dev/null || fail "the game stopped answering after a vanished reader of the clipboard"
closes_cleanly "after a vanished reader of the clipboard"

for manager in none openbox; do
  if [ $manager = openbox ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    eventually "no window manager" wmctrl -m
  fi
  for round in 1 2 3; do
    start # on the hub, where the game that the last round closed was left
    burst_of_input
    closes_cleanly "after a burst of input ($round, window manager: $manager)"
  done
done
echo "close test: passed"
