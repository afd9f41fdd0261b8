# What the window tests do to the real program: looking at its window's pixels and tapping it, as a player would.
# Sourced by them once they have found their arguments; they then set `tester` to the name that their complaints begin
# with, and `complaints` to the file that the game's error output goes to, if it does not go to theirs. The positions
# are those of the window's first size, 1136 x 640.

# Each test plays in a folder of its own, which holds the game's saved games and goes when the test ends. A game saves
# on its way out, so the folder is cleared only once the games that the test started have ended.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME=$work/data LANG=C.UTF-8 SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY XDG_RUNTIME_DIR

# A failure is told on the test's own error output even from within the looks that `eventually` keeps quiet.
exec {told}>&2
fail() {
  echo "$tester: $*" >&$told
  [ ! -s "${complaints:-}" ] || printf 'The game said:\n%s\n' "$(cat "$complaints")" >&$told
  exit 1
}

# eventually WHAT COMMAND...: WHAT says what is missing if COMMAND never succeeds.
eventually() {
  local awaited=$1
  for _ in $(seq 300); do
    "${@:2}" >/dev/null 2>&1 && return
    sleep 0.1
  done
  fail "$1"
}

# A look at a window that has gone can wait for ever, so a look that the game's end cuts short gives up.
import() { timeout 20 import "$@"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Korvash$'); }
shows_a_picture() { [ "$(import -window "$window" -format %k info:)" -gt 200 ]; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# The wizard's first question brings a keypad, whose white field covers this pixel.
field_colour() { import -window "$window" -crop 1x1+930+280 -depth 8 -format '%[hex:p{0,0}]' info:; }
shows_the_keypad() { [[ $(field_colour) == FFFFFF* ]]; }
skip_the_intro() { shows_the_keypad || { click 20 20 && false; }; }
keypad_is_gone() { ! shows_the_keypad; }
# colour_is X Y RRGGBB: the pixel has about that colour. Renderers tint a picture a level apart: the software one
# gives the buttons' blue as 6B9BEE where graphics cards give 6B9CEE. A window that has gone has no pixels, and no
# waiting brings them back.
colour_is() {
  xdotool getwindowname "$window" >/dev/null 2>&1 ||
    fail "${awaited:+$awaited: }the game's window has gone, where the pixel at $1, $2 was to be $3"
  local pixel channel
  pixel=$(import -window "$window" -crop "1x1+$1+$2" -depth 8 -format '%[hex:p{0,0}]' info:) || true
  [[ $pixel =~ ^[0-9A-F]{6} ]] || return 1
  for channel in 0 2 4; do
    local difference=$((16#${pixel:channel:2} - 16#${3:channel:2}))
    ((difference >= -2 && difference <= 2)) || return 1
  done
}
# shows_a_button X Y: the flat blue of a button lies under that pixel.
shows_a_button() { colour_is "$1" "$2" 6B9CEE; }
# Typed letters are white, while the caret and the grey hint stay left of this strip.
shows_a_name() { [ "$(import -window "$window" -crop 100x30+540+175 -depth 8 txt:- | grep -c '#F.F.F.')" -gt 0 ]; }
shows_no_name() { ! shows_a_name; }
stops_the_dice() { shows_a_button 615 426 || { click 546 312 && false; }; }

# name WHAT: types it into the field that is open and confirms it.
name() {
  eventually "no field for $1" shows_a_button 615 475
  eventually "the field took a name before $1" shows_no_name
  xdotool type --window "$window" "$1"
  eventually "$1 was not typed" shows_a_name
  click 615 475
}

# start: opens the program in a window of its own and waits for its first picture.
start() {
  # A program started in the background would inherit an ignored SIGINT.
  env --default-signal=INT "$program" &
  game=$!
  eventually "no window appeared" find_window
  eventually "no picture appeared" shows_a_picture
}

# answer_the_first_question KEY...: skips the opening and plays to the maximum score typed on the keypad's keys,
# counted from 1 at its top left along the rows (1 to 9, then 0, erase, confirm).
answer_the_first_question() {
  eventually "the first question never came" skip_the_intro
  local key
  for key in "$@" 12; do
    click $((825 + (key - 1) % 3 * 70)) $((335 + (key - 1) / 3 * 50))
  done
  eventually "the keypad did not answer to clicks" keypad_is_gone
}

# finish_the_wizard: one player with a head start, Ada of the Gang, to the hub.
finish_the_wizard() {
  eventually "no question of players" shows_a_button 382 329
  click 382 329 # one player
  eventually "no question of a head start" shows_a_button 490 326
  click 490 326 # yes
  name Ada
  name Gang
  eventually "the dice did not stop" stops_the_dice
  click 615 426 # Ok
  eventually "the hub did not come" shows_a_button 1015 75
}
