#!/usr/bin/env bash
# Plays the wizard in the real program's window as a player would, then plays on as a restless one would: taps the
# buttons that each page shows, answers each keypad that opens, and now and then taps anywhere or types a letter.
# Prints, when the play begins and after every minute, the least resident size seen in that minute, the peak that the
# kernel counted in it (VmHWM), both in MiB, and the number of distinct pages seen in it. Fails when play stops:
# taps.sh PROGRAM MINUTES [SEED]
set -euo pipefail

program=$(realpath "$1")
steps=$(dirname "$(realpath "$0")")/steps.sh
minutes=$2
RANDOM=${3:-1}
source "$steps"

tester=taps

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

# The window is looked at a quarter of its size, which is plenty for finding buttons and fast to read.
shrink=4
look() { import -window "$window" miff:- | convert - -sample $((100 / shrink))% look.miff; }
# A page is told by the colours of a coarse grid over it, so that small things moving on it do not make it new.
page() { convert look.miff -scale 16x8! -depth 3 rgb:- | md5sum | cut -c1-12; }
colour_at() { convert look.miff -depth 8 -format "%[hex:p{$1,$2}]" info:; }
# The flat face of a button, in the buttons' colour as their frame shades it.
face=6B9CEE
# regions COLOUR: the regions of the look in that colour that fill their frame or a rim of it, as the hub's cards do,
# each as "x y width height". Scattered specks of it in a picture fill far less.
regions() {
  convert look.miff -fill black +opaque "$1" -fill white -opaque "$1" \
    -define connected-components:verbose=true -define connected-components:area-threshold=20 \
    -connected-components 8 null: |
    awk '$5 == "srgb(255,255,255)" {
      split($2, box, /[x+]/)
      if (box[1] >= 6 && box[2] >= 4 && $4 >= box[1] * box[2] / 10) print box[3], box[4], box[1], box[2]
    }'
}
tap() { xdotool mousemove --window "$window" $(($1 * shrink + shrink / 2)) $(($2 * shrink + shrink / 2)) click 1; }

# A keypad is a white field, five times as wide as high, above its twelve keys (1 to 9, 0, erase, confirm in rows of
# three), 70 units apart across and 50 down. Its field is 200 units wide, 10 in from the keypad's edge, and the first
# key's centre is 30 units right of the field's left edge and 70 below its top.
keypad=
find_keypad() {
  local x y w h
  keypad=
  while read -r x y w h; do
    ((w >= 4 * h && w <= 6 * h)) || continue
    # Left of the captions of the first key and of the last, the keys' blue.
    [[ $(colour_at $((x + w * 10 / 200)) $((y + w * 70 / 200))) == "$face" &&
      $(colour_at $((x + w * 150 / 200)) $((y + w * 220 / 200))) == "$face" ]] || continue
    keypad="$x $y $w"
    return
  done < <(regions white)
}
# press KEY...: the keys counted from 1 at the keypad's top left along the rows.
press() {
  local x y w key
  read -r x y w <<<"$keypad"
  for key; do
    tap $((x + w * (30 + (key - 1) % 3 * 70) / 200)) $((y + w * (70 + (key - 1) / 3 * 50) / 200))
    sleep 0.05
  done
}
# Each keypad takes any number from its least to its most, and the least is 0 or 1: a digit at random, or else 1,
# or else 0, is taken. A keypad that is still open after them is met again at the next step, and one that never
# closes leaves a minute of a single page.
answer_the_keypad() {
  local number
  for number in $((RANDOM % 9 + 1)) 1 0; do
    press 11 11 11 11 11 11 11 11 11 11 "$((number == 0 ? 10 : number))" 12
    sleep 0.3
    look
    find_keypad
    [ -n "$keypad" ] || return 0
  done
}

# play_a_step: looks at the page and does what a player might there.
play_a_step() {
  look
  pages[$(page)]=1
  find_keypad
  if [ -n "$keypad" ]; then
    answer_the_keypad
    return
  fi
  local buttons
  mapfile -t buttons < <(regions "#$face")
  if ((${#buttons[@]} > 0 && RANDOM % 4)); then
    local x y w h
    read -r x y w h <<<"${buttons[RANDOM % ${#buttons[@]}]}"
    tap $((x + w / 2)) $((y + h / 2))
  else
    tap $((RANDOM % (width / shrink))) $((RANDOM % (height / shrink)))
  fi
  # Now and then a letter, for the names that the game asks for.
  ((RANDOM % 10)) || xdotool type --window "$window" x
  sleep 0.1
}

# The kernel's figures are in KiB. A peak between two looks would slip past them, so the kernel's own is taken, and
# set back to the present size for the next minute.
resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$game/status"; }
peak() { awk '/^VmHWM:/ { print $2 }' "/proc/$game/status"; }
restart_peak() { echo 5 >"/proc/$game/clear_refs"; }
mebibytes() { awk -v KiB="$1" 'BEGIN { printf "%.1f", KiB / 1024 }'; }
# A minute of play shows dozens of pages; one that shows a few has found a page that it cannot leave.
fewest_pages=4
declare -A pages=()
least=$(resident)
started=$SECONDS
for minute in $(seq 0 "$minutes"); do
  printf '%d\t%s\t%s\t%d\n' "$minute" "$(mebibytes "$least")" "$(mebibytes "$(peak)")" ${#pages[@]}
  ((minute == 0 || ${#pages[@]} >= fewest_pages)) || fail "play stopped: ${#pages[@]} pages in minute $minute"
  restart_peak
  least=$(resident)
  pages=()
  while ((minute < minutes && SECONDS - started < (minute + 1) * 60)); do
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
    play_a_step
    size=$(resident)
    ((size < least)) && least=$size
  done
done
kill -TERM "$game"
wait "$game"
