#!/usr/bin/env bash
# Tries the real program on the X display that it is given: play.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
steps=$(dirname "$(realpath "$0")")/steps.sh
source "$steps"
save=$XDG_DATA_HOME/Korvash/currentGame.json

tester="window test"

# refuses_to_start WORDS COMMAND...
refuses_to_start() {
  if timeout 20 "${@:2}" 2>complaint; then fail "started in spite of: $1"; fi
  [ "$(wc -l <complaint)" -eq 1 ] && grep -q "$1" complaint || fail "expected one line on '$1', got: $(cat complaint)"
  [ ! -e "$save" ] || fail "a failed start wrote a saved game"
}

has_shared() { [ -s "$XDG_DATA_HOME/Korvash/korvash_screenshot.png" ]; }
has_ended() { ! kill -0 "$game"; }

# ends_saved HOW COMMAND...
ends_saved() {
  rm "$save"
  "${@:2}"
  eventually "$1 did not end the game" has_ended
  wait "$game" || fail "$1 ended the game with status $?"
  [ -s "$save" ] || fail "$1 did not save the game"
}

refuses_to_start "no display" env -u DISPLAY "$program"
cp -r "$program" "$(dirname "$program")/assets" .
rm assets/titel7.png
refuses_to_start titel7.png ./korvash

openbox --sm-disable >/dev/null 2>&1 &
eventually "no window manager" wmctrl -m

start
answer_the_first_question 1
rm "$save"
xdotool windowminimize "$window"
eventually "minimising did not save the game" test -s "$save"
xdotool windowactivate "$window"
eventually "the picture did not come back" shows_a_picture

# The rest of the wizard leads to the hub, whose screenshot for sharing is drawn but never meant to be seen.
finish_the_wizard
click 1015 75 # Share
eventually "sharing left no picture" has_shared
xdotool windowsize --sync "$window" 568 320
eventually "the smaller window stayed black after sharing" shows_a_button 507 37
ends_saved "closing the window" wmctrl -i -c "$window"

for signal in INT TERM; do
  start
  ends_saved "SIG$signal" kill -"$signal" "$game"
done
echo "window test: passed"
