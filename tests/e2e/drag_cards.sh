#!/usr/bin/env bash
# Dragging in the real window with the mouse button held: a legal drag
# moves the card, the card follows the pointer on the way, and a drag that
# the rules refuse changes nothing and says so as a click would.
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1

start_display
open_main
main=$MAIN

xdotool key F2
deal=$(wait_file_line "$E2E_WORK/save1.txt" 5) || fail "F2 wrote no save1.txt"
echo "deal:$deal"
IFS=', ' read -r -a slots <<<"$deal"

# The middle of a place, on the screen, from its Left and Top in twips.
screen_x() { echo $((TABLE_X + $1 / 15 + 25)); }
screen_y() { echo $((TABLE_Y + $1 / 15 + 37)); }
drag_from() { xdotool mousemove "$1" "$2" mousedown 1; }
drag_to() { xdotool mousemove "$1" "$2"; }
drop() { xdotool mouseup 1; }
# Whether the screen's pixel at $2,$3 is table green, into screenshot $1.
green_at() { pixel_is "$1" "$2" "$3" "0,96,0"; }

# Slot 1 is the outermost of its row: its card goes into the centre cell.
centre_x=$(screen_x 4920) centre_y=$(screen_y 6360)
park_pointer
settled_table_shot "$E2E_WORK/dealt.ppm" || fail "the table does not settle"
shot "$E2E_WORK/dealt.png"
[ "$(pixel "$E2E_WORK/dealt.png" $((centre_x - 20)) $((centre_y + 23)))" != "255,255,255" ] ||
  fail "the open centre cell looks white"
drag_from "$(screen_x 120)" "$(screen_y 120)"
# On its way, over the bare table below the bottom row, the card is seen under the pointer.
drag_to $((TABLE_X + 350)) $((TABLE_Y + 515))
carried() { ! green_at "$E2E_WORK/carried.png" $((TABLE_X + 330)) $((TABLE_Y + 515)); }
wait_for 3 carried || fail "no card under the pointer while it is dragged"
drag_to "$centre_x" "$centre_y"
drop
park_pointer
centre_shows_card() { pixel_is "$E2E_WORK/moved.png" $((centre_x - 20)) $((centre_y + 23)) "255,255,255"; }
wait_for 3 centre_shows_card || fail "the centre cell does not show the dragged card"
settled_table_shot "$E2E_WORK/moved.ppm" || fail "the table does not settle after the drop"
shot "$E2E_WORK/moved.png"
green_at "$E2E_WORK/moved.png" "$(screen_x 120)" "$(screen_y 120)" || fail "slot 1 still shows a card after the drag"
green_at "$E2E_WORK/moved.png" $((TABLE_X + 330)) $((TABLE_Y + 515)) || fail "the carried picture stayed behind"

# Messages on, through the menu with the keyboard: the last item of Game.
xdotool mousemove $((TABLE_X + 15)) $((TABLE_Y - 10)) click 1
wait_for 5 program_windows_are 2 || fail "the Game menu did not open"
xdotool key Up Return
wait_for 5 program_windows_are 1 || fail "the Game menu stayed open"

# Slot 11 leads row 2; the ace of another suit refuses it.
card=0
for k in "${!slots[@]}"; do [ "${slots[$k]}" -eq 11 ] && card=$k; done
suit=$((card / 12 + 1))
other=$((suit % 4 + 1))
ace_top=$(( (other - 1) * 1560 + 120 ))
settled_table_shot "$E2E_WORK/before.ppm" || fail "the table does not settle"
drag_from "$(screen_x 120)" "$(screen_y 1680)"
drag_to "$(screen_x 4920)" "$(screen_y $ace_top)"
# The release opens a box that waits for the player.
xdotool mouseup 1 &
release=$!
box=$(wait_new_window '^Раво v2\.0$' 5 "$main") || fail "the refused drag showed no box"
wait "$release"
wait_active "$box" || fail "the box has no focus"
shot "$E2E_WORK/refused.png"
xdotool key Return
wait_gone_id() { ! is_viewable "$1"; }
wait_for 5 wait_gone_id "$box" || fail "Return did not close the box"
# The press selected the card, as a click does; Esc drops it again and a
# click on the bare table hides the ring: then the table is as it was.
wait_active "$main" || fail "the main window has no focus after the box"
xdotool key Escape
xdotool mousemove $((TABLE_X + 350)) $((TABLE_Y + 515)) click 1
park_pointer
settled_table_shot "$E2E_WORK/after.ppm" || fail "the table does not settle"
[ "$(pixels_differing "$E2E_WORK/before.ppm" "$E2E_WORK/after.ppm")" = 0 ] ||
  fail "the refused drag changed the table"

quit_with_yes "$main"
echo "1 passed, 0 failed"
