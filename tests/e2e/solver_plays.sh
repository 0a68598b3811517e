#!/usr/bin/env bash
# The solver plays in the real window: A sends home exactly the cards that
# clicking them home by hand moves, and D on a deal that can be won plays
# it to the victory window with no more input, at the pace it keeps by
# default. Both keys are pressed with the Russian layout in use, as the
# physical keys of A and D (Cyrillic ef and ve) on a player's desk.
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1
SOLVE=$(realpath "$2")
HOME_LINE=$(realpath "$3")
VICTORY='^Раво v2\.0 - О программе$'

start_display
setxkbmap -layout ru,us || fail "setxkbmap failed"
open_main
park_pointer

# Send home: a deal where at least two cards can go home at once.
home_points() { "$HOME_LINE" "$E2E_WORK/save1.txt" >"$E2E_WORK/home.txt"; }
deal_until 40 home_line home_points
mapfile -t points <"$E2E_WORK/home.txt"
echo "deal:$DEAL"
echo "cards home: $(( ${#points[@]} / 2 ))"
settled_table_shot "$E2E_WORK/dealt.ppm" || fail "the dealt table does not settle"
xdotool key Cyrillic_ef
# Each move takes a quarter of a second at most.
sleep "$(( ${#points[@]} / 8 + 1 ))"
settled_table_shot "$E2E_WORK/sent.ppm" || fail "the table does not settle after A"
wait_for 1 table_differs "$E2E_WORK/dealt.ppm" || fail "A sent nothing home"

# The same deal laid out again and the same cards clicked home by hand.
xdotool key ctrl+F2
wait_for 5 table_matches "$E2E_WORK/dealt.ppm" || fail "Discard anew did not lay the deal out again"
for point in "${points[@]}"; do
  read -r x y <<<"$point"
  xdotool mousemove $((TABLE_X + x)) $((TABLE_Y + y)) click 1
done
park_pointer
wait_for 5 table_matches "$E2E_WORK/sent.ppm" ||
  fail "the cards clicked home by hand leave another table than A did ($DIFFERING pixels differ)"

# The demo: a deal whose winning line takes under a minute at two moves a second.
short_win() {
  "$SOLVE" --json --seconds 20 "$E2E_WORK/save1.txt" >"$E2E_WORK/moves.json" || return $?
  local moves
  moves=$(grep -c '"first"' "$E2E_WORK/moves.json")
  echo "a win in $moves moves" >&2
  [ "$moves" -le 90 ] || return 1
}
deal_until 40 ravo-solve short_win
echo "deal:$DEAL"
started=$(date +%s%N)
xdotool key Cyrillic_ve
victory=$(wait_new_window "$VICTORY" 60 "$MAIN") || fail "the demo did not reach the victory window within a minute"
echo "victory after $(ms_since "$started") ms"
visible_count '^(Раво|Ravo) v2\.0$' | grep -q '^1$' || fail "a box showed besides the victory window"
wait_active "$victory" || fail "the victory window has no focus"
shot "$E2E_WORK/victory.png"
xdotool key Return
wait_gone "$VICTORY" 5 || fail "OK did not close the victory window"
wait_active "$MAIN" || fail "the focus did not come back to the main window"

quit_with_yes "$MAIN"
echo "1 passed, 0 failed"
