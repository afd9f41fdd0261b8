#!/usr/bin/env bash
# Starts the game as a player does, with scripts/play, on the X display that it is given, and closes its window as its
# close button does: the script must build what it lacks, open the game's window and end with status 0 and the game
# saved. play_script.sh HELPERS, where HELPERS is the folder of korvash_visitor.
set -euo pipefail

helpers=$(realpath "$1")
root=$(realpath "$(dirname "$0")/../..")
source "$root/tests/window/steps.sh"

tester="play script test"
has_ended() { ! kill -0 "$game"; }

program=$root/scripts/play
start # scripts/play hands its process to the game
"$helpers/korvash_visitor" close "$window"
eventually "closing did not end the game" has_ended
wait "$game" || fail "closing ended the game with status $?"
[ -s "$XDG_DATA_HOME/Korvash/currentGame.json" ] || fail "closing did not save the game"
echo "play script test: passed"
