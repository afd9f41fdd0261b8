#!/usr/bin/env bash
# Takes the program, as built with the sanitizers, on a tour of the game in a real window: the whole opening with no
# input, the wizard, the hub in windows of 1 x 1, 3 x 2 and 4000 x 3000 pixels and back, and in one of 1920 x 1080 once
# its size has held, a close; then, on a game moved to the harbour, a drive through the city, the harbour and its pub,
# a container theft given up, an arrest, an escape from the police in a window of 1704 x 960 and back, a battle against
# them with a turn on each side, the court, and another close. Any report of the sanitizers or of the standard library,
# an end with a status other than 0, or another renderer than SDL_RENDER_DRIVER names fails it: tour.sh PROGRAM HELPERS
# [PICTURES], where HELPERS is the folder of korvash_harbour_game, libkorvash_kept_libraries.so and
# libkorvash_noted_renderer.so, and PICTURES a folder for a screenshot of each sight.
set -euo pipefail

game_program=$(realpath "$1")
helpers=$(realpath "$2")
pictures=${3:+$(realpath "$3")}
steps=$(dirname "$(realpath "$0")")/steps.sh
source "$steps"
save=$XDG_DATA_HOME/Korvash/currentGame.json

tester=tour
complaints=$work/complaints

# D-Bus keeps a block for the life of the process unless it is shut down, which SDL does not do.
cat >leaks.txt <<EOF
leak:libdbus-1.so
EOF
# The program that steps.sh starts: the game, with what it says on its error output kept. An assertion of the standard
# library aborts, and the sanitizer then shows where; a kept library comes after the sanitizer's own.
program=$work/korvash
cat >"$program" <<EOF
#!/bin/sh
export LD_PRELOAD="$helpers/libkorvash_kept_libraries.so:$helpers/libkorvash_noted_renderer.so"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:handle_abort=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$work/leaks.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "$game_program" 2>>"$work/complaints"
EOF
chmod +x "$program"
touch complaints

# Each failure shows what the game has said in `complaints`, and any complaint is a failure.
has_ended() { ! kill -0 "$game"; }
# eventually WHAT COMMAND...: as in steps.sh, while the game plays on, so that a game that has ended fails each wait
# at once.
eventually() {
  local awaited=$1
  for _ in $(seq 300); do
    [ "$2" = has_ended ] || plays_on "while waiting: $1"
    "${@:2}" >/dev/null 2>&1 && return
    sleep 0.1
  done
  fail "$1"
}
# plays_on WHERE. A sanitizer's report ends the game, which is given the time to write the whole of it.
plays_on() {
  if [ -s complaints ]; then
    for _ in $(seq 100); do
      has_ended 2>/dev/null && break
      sleep 0.1
    done
  fi
  if has_ended 2>/dev/null; then
    local status=0
    wait "$game" || status=$?
    fail "the game ended by itself $1, with status $status"
  fi
  [ ! -s complaints ] || fail "the game complained $1"
}
# SDL takes another renderer without a word if the one that SDL_RENDER_DRIVER names cannot draw. The game opens its
# window, and a renderer with it, at each start.
drew_as_asked() {
  [ -n "${SDL_RENDER_DRIVER:-}" ] || return 0
  local chosen
  chosen=$(tail -n 1 renderers 2>/dev/null) || true
  [ "$chosen" = "$SDL_RENDER_DRIVER" ] ||
    fail "SDL_RENDER_DRIVER asked for the $SDL_RENDER_DRIVER renderer, and SDL gave the game ${chosen:-none}"
}
# see NAME: keeps a screenshot of what the window shows, if a folder for them was given.
see() { [ -z "$pictures" ] || import -window "$window" "$pictures/$1.png"; }

# closes_cleanly WHERE
closes_cleanly() {
  plays_on "$1"
  wmctrl -i -c "$window"
  eventually "closing did not end the game $1" has_ended
  wait "$game" || fail "closing the game $1 ended it with status $?"
  [ ! -s complaints ] || fail "the game complained on closing $1"
}

# The first story's eleven lines come one below the other under the first picture, on black, and each is lettered
# over a good part of its strip once it has faded in halfway. The last one shows for less than three seconds.
shows_story_line() {
  local strip
  strip=$(import -window "$window" -crop "490x16+50+$((336 + 23 * ($1 - 1)))" miff:- |
    convert - -colorspace gray -threshold 40% -format '%[fx:mean > 0.1]' info:)
  [ "$strip" = 1 ]
}
# The second picture fills the window down to the story's strip, where the first left black.
shows_second_picture() { [ "$(import -window "$window" -crop 100x50+980+480 -format '%k' info:)" -gt 20 ]; }

# The city's arrows are buttons; all other pages of the tour cover them.
shows_the_city() { shows_a_button 1100 545; }
# passes_title_then X Y: a title picture takes a tap anywhere, here below where the page that follows has buttons,
# until that page's button at X Y is there.
passes_title_then() { shows_a_button "$1" "$2" || { click 568 600 && false; }; }
# A police check stops the car one move in 86. With no rank and no false money the papers will do, and the police let
# the gang drive on after their title picture.
passes_police_check() {
  eventually "neither the city nor a police check" passes_title_then 225 107
  click 225 107
  eventually "the police check did not lead back to the city" shows_the_city
}
# The steps that the turn has left, as the city's panel shows them.
steps_shown() { import -window "$window" -crop 220x20+888+383 -depth 8 rgb:- | md5sum; }
moved_or_stopped() { ! shows_the_city || [ "$(steps_shown)" != "$1" ]; }
# drive_on DIRECTION: one cell along the road, as the city's arrow does, and again after a police check.
drive_on() {
  local before
  before=$(steps_shown)
  drive "$1"
  eventually "the car neither moved nor was stopped" moved_or_stopped "$before"
  shows_the_city || { passes_police_check && drive_on "$1"; }
}
# drive DIRECTION
drive() {
  case $1 in
  up) click 998 467 ;;
  right) click 1077 545 ;;
  esac
}
leaves_the_city() { ! shows_the_city; }
# Into the building above the car.
enter_above() {
  drive up
  eventually "the car did not enter the building above it" leaves_the_city
}
# press X Y WHAT: taps the button once it is there.
press() {
  eventually "no button for $3" shows_a_button "$1" "$2"
  click "$1" "$2"
}

# After the harbour's menu: the container theft, given up, and the police who come to arrest the gang.
steal_containers_and_give_up() {
  press 900 335 "stealing containers"
  press 225 167 "the containers' rules"
  eventually "the container theft did not begin" shows_a_button 1030 100
  see maze
  click 1030 100 # Give up
  press 525 332 "giving up the maze"
  eventually "the police did not come" shows_a_button 290 137
}
battle_or_city() { shows_a_button 545 546 || shows_the_city; }
# shows_a_square X Y: the lighter blue of a square button with a picture, as the arrows of the mazes, lies there.
shows_a_square() { colour_is "$1" "$2" 75A7F7; }
# In the battle, the gang's leader is offered to walk or to use her weapon, on such buttons above her.
offers_the_choice() { shows_a_square 410 212; }
leaves_the_choice() { ! offers_the_choice; }
choice_or_end() { offers_the_choice || shows_a_button 620 607; }

start
drew_as_asked
eventually "the opening's first story line did not appear" shows_story_line 1
see opening-first-line
eventually "the opening's first story did not reach its last line" shows_story_line 11
see opening-first-story
eventually "the opening did not go on to its second picture" shows_second_picture
see opening-second-story
eventually "the opening did not lead to the wizard" shows_the_keypad
see wizard
plays_on "in the opening"
answer_the_first_question 1
finish_the_wizard
see hub

# Without a window manager the window takes any size, even less than its least. The game is then left a few of its
# frames at each size.
for size in 1x1 3x2 4000x3000; do
  xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}"
  sleep 1
  plays_on "in a window of $size"
done
xdotool windowsize --sync "$window" 1136 640
eventually "the hub did not come back in its first size" shows_a_button 1015 75
see hub-again

# While the player drags the window's edge, the page is drawn from the pictures read for the size before. Once the size
# has held for a moment, it is drawn again with those for the new one: by then it looks as it does when it is drawn
# afresh, here once the window has been hidden and shown again. 1920 x 1080 lies between the baked sizes.
screen_is() { [ "$(import -window root rgb:- | md5sum)" = "$1" ]; }
xdotool windowsize --sync "$window" 1920 1080
sleep 3
settled=$(import -window root rgb:- | md5sum)
xdotool windowunmap --sync "$window"
xdotool windowmap --sync "$window"
eventually "the hub, once the window's size had held, was not drawn with the pictures for it" screen_is "$settled"
xdotool windowsize --sync "$window" 1136 640
eventually "the hub did not come back in its first size" shows_a_button 1015 75

openbox --sm-disable >/dev/null 2>&1 &
eventually "no window manager" wmctrl -m
closes_cleanly "on the hub"

"$helpers/korvash_harbour_game" "$save"
start
drew_as_asked
eventually "the game did not go on at the hub" shows_a_button 1015 75
click 568 250 # Hit the town
eventually "the city did not open" shows_the_city
see city
drive_on right
drive_on right
drive_on right
see drive
enter_above # the harbour
eventually "no menu after the harbour's title" passes_title_then 900 175
see harbour
click 900 175 # the dockland pub
eventually "no menu after the pub's title" passes_title_then 900 495
see pub
click 900 495 # Nothing
eventually "the pub did not lead back to the city" shows_the_city
enter_above # the harbour again, whose title is shown only once
steal_containers_and_give_up
see arrest
click 290 137 # Escape attempt
press 225 367 "the escape's rules"
eventually "the escape did not begin" shows_a_square 1110 455
see escape
click 1080 485 # Right, which starts the escape's clock
# The maze's buttons keep to the window's edges, in a window of any size.
xdotool windowsize --sync "$window" 1704 960
eventually "the escape did not show in a window of 1704 x 960" shows_a_picture
see escape-1704x960
xdotool windowsize --sync "$window" 1136 640
eventually "the escape did not come back in its first size" shows_a_square 1110 455
# The police give up after twenty seconds. Whether they have caught the gang or not, the page then has one button.
eventually "the escape did not end" shows_a_button 225 107
click 225 107
eventually "neither the battle nor the city came" battle_or_city
if shows_the_city; then
  # The gang got away, so the police are met at the next container theft.
  enter_above
  steal_containers_and_give_up
  click 290 182 # Bribe policemen
  press 320 312 "declining the bribe" # No
  press 225 417 "the fight with the police"
  eventually "the battle did not begin" shows_a_button 545 546
fi
see battle
# The gang's leader strikes out to the right, where her fists reach no-one, and the police take their turns. She may
# fall to them; if not, she gives up.
click 436 235 # Weapon
press 480 306 "the weapon's directions" # Right
eventually "the police did not take their turns" leaves_the_choice
eventually "neither the gang's turn nor the battle's end came" choice_or_end
if offers_the_choice; then
  click 545 546 # Give up
  press 525 332 "giving up the battle"
fi
press 620 607 "the battle's end"
# The court sentences or acquits, and says so in one line or two.
sentenced() { shows_a_button 225 132 || shows_a_button 225 247; }
eventually "no sentence" sentenced
see court
closes_cleanly "after the court"
echo "tour: passed"
