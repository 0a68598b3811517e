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

for attempt in $(seq 1 10); do
  xdotool key F2
  wait_for 5 test -s "$E2E_WORK/save1.txt" || fail "F2 wrote no save1.txt"
  deal=$(head -n 1 "$E2E_WORK/save1.txt" | tr -d '\r')
  [ "$deal" != "${last_deal:-}" ] || { sleep 0.05; continue; }
  last_deal=$deal
  status=0
  "$ROUTE" names "$E2E_WORK/save1.txt" 20 >"$E2E_WORK/names.txt" || status=$?
  [ $status -eq 0 ] && break
  [ $status -eq 1 ] || [ $status -eq 3 ] || fail "ravo_play_route failed with status $status"
done
[ $status -eq 0 ] || fail "no deal the solver wins in 10 deals"
echo "deal:$deal"
echo "presses: $(wc -l <"$E2E_WORK/names.txt")"

/usr/bin/python3 "$HERE/atspi_table.py" win "$E2E_WORK/names.txt" || fail "the game was not won over the bus"
wait_active "$main" || fail "the main window has no focus after the victory"
quit_with_yes "$main"
echo "1 passed, 0 failed"
