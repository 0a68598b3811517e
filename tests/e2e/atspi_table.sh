#!/usr/bin/env bash
# The table as a screen reader sees it over the accessibility bus: after
# F2 its children read as the deal in save1.txt, in both languages, and
# pressing a card and the centre cell through their actions plays the move;
# Ctrl+Z is told in words.
source "$(dirname "$0")/lib.sh" || exit 1
in_private_bus "$0" "$@"
RAVO=$1
HERE=$(dirname "$0")
ask() { /usr/bin/python3 "$HERE/atspi_table.py" "$@"; }

start_display
start_accessibility_bus
open_main
main=$MAIN

xdotool key F2
deal=$(wait_file_line "$E2E_WORK/save1.txt" 5) || fail "F2 wrote no save1.txt"
echo "deal:$deal"
ask names ru "$deal" || fail "the Russian names do not match the deal"
xdotool key ctrl+e
wait_for 5 title_is "$main" "Ravo v2.0" || fail "Ctrl+E did not switch to English"
ask names en "$deal" || fail "the English names do not match the deal"
xdotool key ctrl+r
wait_for 5 title_is "$main" "Раво v2.0" || fail "Ctrl+R did not switch back"

ask hear "$deal" || fail "the ring's moves were not heard"
ask refuse || fail "the refusal was not told"
# The picture agrees: the centre cell's blue gives way to a card's white face.
centre_x=$((TABLE_X + 328 + 5)) centre_y=$((TABLE_Y + 424 + 60))
shot "$E2E_WORK/before.png"
[ "$(pixel "$E2E_WORK/before.png" $centre_x $centre_y)" != "255,255,255" ] || fail "the open centre cell looks white"
ask play "$TABLE_X" "$TABLE_Y" || fail "the presses did not play the move"
wait_for 3 pixel_is "$E2E_WORK/after.png" $centre_x $centre_y "255,255,255" ||
  fail "the centre cell does not show the moved card"
ask undo || fail "the undo was not told"

quit_with_yes "$main"
echo "1 passed, 0 failed"
