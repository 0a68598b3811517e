#!/usr/bin/env bash
# A whole game won as a blind player wins it: F2 deals, then over the
# accessibility bus alone each of the solver's clicks is a press on the
# table's child of that name, each answered in words, and OK is pressed in
# the victory window. No pointer event and no other key until Alt+F4.
source "$(dirname "$0")/lib.sh" || exit 1
in_private_bus "$0" "$@"
RAVO=$1
ROUTE=$(realpath "$2")
HERE=$(dirname "$0")

start_display
start_accessibility_bus
open_main
main=$MAIN

route() { "$ROUTE" names "$E2E_WORK/save1.txt" 20 >"$E2E_WORK/names.txt"; }
deal_until 10 ravo_play_route route
deal=$DEAL
echo "deal:$deal"
echo "presses: $(wc -l <"$E2E_WORK/names.txt")"

/usr/bin/python3 "$HERE/atspi_table.py" win "$E2E_WORK/names.txt" || fail "the game was not won over the bus"
wait_active "$main" || fail "the main window has no focus after the victory"
quit_with_yes "$main"
echo "1 passed, 0 failed"
