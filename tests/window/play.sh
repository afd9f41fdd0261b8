#!/usr/bin/env bash
# Tries the real program on the X display that it is given: play.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME=$work/data LANG=C.UTF-8 SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY XDG_RUNTIME_DIR
save=$XDG_DATA_HOME/Korvash/currentGame.json

fail() {
  echo "window test: $*" >&2
  exit 1
}

# eventually WHAT COMMAND...
eventually() {
  for _ in $(seq 300); do
    "${@:2}" >/dev/null 2>&1 && return
    sleep 0.1
  done
  fail "$1"
}

# refuses_to_start WORDS COMMAND...
refuses_to_start() {
  if timeout 20 "${@:2}" 2>complaint; then fail "started in spite of: $1"; fi
  [ "$(wc -l <complaint)" -eq 1 ] && grep -q "$1" complaint || fail "expected one line on '$1', got: $(cat complaint)"
  [ ! -e "$save" ] || fail "a failed start wrote a saved game"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Korvash$'); }
shows_a_picture() { [ "$(import -window "$window" -format %k info:)" -gt 200 ]; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# The wizard's first question brings a keypad, whose white field covers this pixel.
field_colour() { import -window "$window" -crop 1x1+930+280 -depth 8 -format '%[hex:p{0,0}]' info:; }
shows_the_keypad() { [[ $(field_colour) == FFFFFF* ]]; }
skip_the_intro() { shows_the_keypad || { click 20 20 && false; }; }
keypad_is_gone() { ! shows_the_keypad; }
# shows_a_button X Y: the flat blue of a button lies under that pixel.
shows_a_button() { [[ $(import -window "$window" -crop "1x1+$1+$2" -depth 8 -format '%[hex:p{0,0}]' info:) == 6B9CEE* ]]; }
# Typed letters are white, while the caret and the grey hint stay left of this strip.
shows_a_name() { [ "$(import -window "$window" -crop 100x30+540+175 -depth 8 txt:- | grep -c '#F.F.F.')" -gt 0 ]; }
shows_no_name() { ! shows_a_name; }
stops_the_dice() { shows_a_button 615 426 || { click 546 312 && false; }; }
has_shared() { [ -s "$XDG_DATA_HOME/Korvash/korvash_screenshot.png" ]; }

# name WHAT: types it into the field that is open and confirms it.
name() {
  eventually "no field for $1" shows_a_button 615 475
  eventually "the field took a name before $1" shows_no_name
  xdotool type --window "$window" "$1"
  eventually "$1 was not typed" shows_a_name
  click 615 475
}
has_ended() { ! kill -0 "$game"; }

start() {
  # A program started in the background would inherit an ignored SIGINT.
  env --default-signal=INT "$program" &
  game=$!
  eventually "no window appeared" find_window
  eventually "no picture appeared" shows_a_picture
}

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
eventually "the first question never came" skip_the_intro
click 825 335 # 1
click 965 486 # =
eventually "the keypad did not answer to clicks" keypad_is_gone
rm "$save"
xdotool windowminimize "$window"
eventually "minimising did not save the game" test -s "$save"
xdotool windowactivate "$window"
eventually "the picture did not come back" shows_a_picture

# The rest of the wizard leads to the hub, whose screenshot for sharing is drawn but never meant to be seen.
eventually "no question of players" shows_a_button 382 329
click 382 329 # one player
eventually "no question of a head start" shows_a_button 490 326
click 490 326 # yes
name Ada
name Gang
eventually "the dice did not stop" stops_the_dice
click 615 426 # Ok
eventually "the hub did not come" shows_a_button 1015 75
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
