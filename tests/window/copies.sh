#!/usr/bin/env bash
# Starts the program a second time while a first copy plays, on the same folder of saved games, and expects the second
# to say so in one line and in a window of its own, in the desktop's language, to end with a status other than 0 and
# to leave every file as it was, while the first plays on; then kills the first outright and expects the next start to
# open the game that it left: copies.sh PROGRAM HELPERS, where HELPERS is the folder of korvash_visitor and
# libkorvash_drawn_words.so.
set -euo pipefail

game_program=$(realpath "$1")
helpers=$(realpath "$2")
steps=$(dirname "$(realpath "$0")")/steps.sh
source "$steps"
folder=$XDG_DATA_HOME/Korvash

tester="copies test"

# The program that steps.sh starts: the game, with what it says kept, and the words of its message windows written
# out. A sanitizer build takes the library after its own, and leaves its leaks to the suite.
program=$work/korvash
cat >"$program" <<EOF
#!/bin/sh
export LD_PRELOAD="$helpers/libkorvash_drawn_words.so"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0"
exec "$game_program" >"$work/words" 2>"$work/complaints"
EOF
chmod +x "$program"

# Names, sizes, times and bytes: a file that was written, renamed, or made and removed again changes one of them.
contents() {
  find "$XDG_DATA_HOME" -printf '%y %p %s %T@\n' | sort
  find "$XDG_DATA_HOME" -type f -exec md5sum {} + | sort
}
# The first copy may still be saving what it has just done.
at_rest() {
  contents >before
  sleep 0.5
  contents | cmp -s before -
}
picture() { import -window "$window" -format '%#' info:; }
picture_changed() { [ "$(picture)" != "$1" ]; }
# The message window bears the game's name too, but no class, as the game's window has one. Its name is in UTF-8
# only, which xdotool's search by name does not read, though it tells it when asked for a window's name.
message_window() {
  local candidate
  box=
  for candidate in $(xdotool search --onlyvisible --classname '^$'); do
    [ "$(xdotool getwindowname "$candidate")" != Korvash ] || box=$candidate
  done
  [ -n "$box" ]
}
says() { grep -qxF "$1" words; }
has_ended() { ! kill -0 "$second"; }

# refused LANGUAGE HAPPENED ADVICE: a second start on the folder that the first holds, with that language on the
# desktop, and the two sentences that it should say.
refused() {
  eventually "the first copy kept writing into its folder" at_rest
  LANGUAGE=$1 "$program" &
  second=$!
  eventually "the second copy ($1) showed no message window" message_window
  eventually "the second copy's window ($1) did not say: $2" says "$2"
  says "$3" || fail "the second copy's window ($1) did not say: $3"
  "$helpers/korvash_visitor" close "$box"
  eventually "closing its message window did not end the second copy ($1)" has_ended
  if wait "$second"; then fail "the second copy ($1) ended with status 0"; fi
  [ "$(wc -l <complaints)" -eq 1 ] && grep -qxF "korvash: $2 $3" complaints ||
    fail "the second copy ($1) said, instead of one line: $(cat complaints)"
  contents | diff before - >&2 || fail "the second copy ($1) changed the folder of saved games"
  kill -0 "$game" || fail "the first copy ended while the second ($1) was refused"
}

start
answer_the_first_question 1
finish_the_wizard
refused en "Korvash is already running with the saved games in $folder." \
  "Play on in its window: a second copy would save over the turns played there."
refused de "Korvash läuft schon mit den Spielständen in $folder." \
  "Spiele in seinem Fenster weiter: Eine zweite Kopie würde über die dort gespielten Züge speichern."
hub=$(picture)
click 567 500 # Options
eventually "the first copy no longer answered a tap" picture_changed "$hub"

kill -KILL "$game"
{ wait "$game"; } 2>/dev/null || true
start
eventually "the start after a killed copy did not come to the game that it left" shows_a_button 1015 75
echo "copies test: passed"
