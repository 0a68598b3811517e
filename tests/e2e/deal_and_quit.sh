#!/usr/bin/env bash
# A player's first minutes in the real window: deal with F2, select a card
# with a real click, quit with Alt+F4 and Yes; then what is left on disk.
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1
TITLE='^Раво v2\.0$'


start_display
start_ravo
main=$(pass_splash_to_main)
wait_active "$main" || fail "the main window has no focus"
table_origin "$main"
park_pointer
settled_table_shot "$E2E_WORK/design.ppm" || fail "the table does not settle"

xdotool key F2
line=$(wait_file_line "$E2E_WORK/save1.txt") || fail "F2 wrote no save1.txt"
[ "$(wc -l <"$E2E_WORK/save1.txt")" -eq 1 ] || fail "save1.txt holds more than one line"
[ "$(wc -c <"$E2E_WORK/save1.txt")" -eq 184 ] || fail "save1.txt is not 182 characters and CR LF"
[ ${#line} -eq 182 ] || fail "deal text is ${#line} characters"
[ "$(tr -cd , <<<"$line" | wc -c)" -eq 47 ] || fail "deal text has no 47 commas"
echo "deal: $line"

wait_for 5 table_differs "$E2E_WORK/design.ppm" || fail "the table looks as before the deal"
settled_table_shot "$E2E_WORK/dealt.ppm" || fail "the dealt table does not settle"
shot "$E2E_WORK/dealt.png"
# Every slot shows a card now: no table green in the middle of slot 1 or 48.
for n in 1 48; do
  px=$(pixel "$E2E_WORK/dealt.png" $((TABLE_X + $(slot_left $n) / 15 + 25)) $((TABLE_Y + $(slot_top $n) / 15 + 37)))
  [ "$px" != "0,96,0" ] || fail "slot $n shows no card after the deal"
done
px=$(pixel "$E2E_WORK/dealt.png" $((TABLE_X + 700)) $((TABLE_Y + 520)))
[ "$px" = "0,96,0" ] || fail "the table is not dark green ($px)"

# Slot 1 is the outermost place of its row: its card can always be selected,
# and the player sees its frame.
frame_x=$((TABLE_X + 120 / 15 + 1))
frame_y=$((TABLE_Y + 120 / 15 + 37))
before=$(pixel "$E2E_WORK/dealt.png" $frame_x $frame_y)
[ "$before" != "255,215,0" ] || fail "slot 1 is framed before any click"
click_twips 120 120
wait_for 3 pixel_is "$E2E_WORK/screen.png" $frame_x $frame_y "255,215,0" || fail "no selection frame on the clicked card (was $before)"

xdotool key alt+F4
box=$(wait_new_window "$TITLE" 5 "$main") || fail "Alt+F4 asked no quit question"
wait_active "$box" || fail "the quit question has no focus"
xdotool key Return
wait_exit_ok "$RAVO_PID" || fail "the program did not end well after Yes"

[ "$(od -An -c "$E2E_WORK/ini.txt" | tr -s ' ')" = " 2 \r \n" ] || fail "ini.txt does not hold 2"
[ ! -e "$E2E_WORK/save1.txt" ] || fail "save1.txt left behind"
[ ! -e "$E2E_WORK/load.txt" ] || fail "load.txt left behind"
[ -e "$E2E_WORK/save.txt" ] || fail "save.txt is gone"
echo "1 passed, 0 failed"
