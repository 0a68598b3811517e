#!/usr/bin/env bash
# A whole game won in the real window: deal with F2 until the solver wins
# the deal it reads from save1.txt, click its moves on the real pixels, and
# see the victory window.
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1
SOLVE=$(realpath "$2")

start_display
start_ravo
main=$(pass_splash_to_main) || fail "no main window"
wait_active "$main" || fail "the main window has no focus"
table_origin "$main"

solve_deal() { "$SOLVE" --json --seconds 20 "$E2E_WORK/save1.txt" >"$E2E_WORK/moves.json"; }
deal_until 10 ravo-solve solve_deal
deal=$DEAL

# Every click point, in table pixels, in order: first click, second click, ...
mapfile -t points < <(grep -o '"pixels": {"x": [0-9]*, "y": [0-9]*}' "$E2E_WORK/moves.json" |
                      sed 's/[^0-9]*\([0-9]*\)[^0-9]*\([0-9]*\).*/\1 \2/')
[ $(( ${#points[@]} % 2 )) -eq 0 ] && [ ${#points[@]} -gt 0 ] || fail "no moves in the solver's answer"
echo "deal:$deal"
echo "moves: $(( ${#points[@]} / 2 ))"

for i in "${!points[@]}"; do
  read -r x y <<<"${points[$i]}"
  visible_count '^Раво v2\.0 - О программе$' | grep -q '^0$' || fail "victory window before the last move (click $i)"
  xdotool mousemove $((TABLE_X + x)) $((TABLE_Y + y)) click 1
done

victory=$(wait_new_window '^Раво v2\.0 - О программе$' 10 "$main") || fail "no victory window after the last move"
wait_active "$victory" || fail "the victory window has no focus"
shot "$E2E_WORK/victory.png"
xdotool key Return
wait_gone '^Раво v2\.0 - О программе$' 5 || fail "OK did not close the victory window"

xdotool key alt+F4
box=$(wait_new_window '^Раво v2\.0$' 5 "$main") || fail "Alt+F4 asked no quit question"
wait_active "$box" || fail "the quit question has no focus"
xdotool key Return
wait_exit_ok "$RAVO_PID" || fail "the program did not end well after Yes"
echo "1 passed, 0 failed"
